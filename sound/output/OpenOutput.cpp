/*
 * Opens an SDL output for the request; null when it cannot be opened.
 */
#include "sound/Output.h"
#include "sound/output/SdlOutput.h"

namespace snd {

std::unique_ptr<Output> openOutput(const OutputRequest& request)
{
    auto output = std::make_unique<SdlOutput>(SdlOutput::Key{});
    if (!output->open(request)) {
        return nullptr;
    }
    return output;
}

} // namespace snd
