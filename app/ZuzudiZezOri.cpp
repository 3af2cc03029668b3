#include "app/AbnormalEnd.h"
#include "app/ZuzudiZezOri.h"

// Every member starts at the value its declaration gives; nothing else happens before the
// settings hook. Members go in reverse declaration order: the thread object first, the texture
// slots from 41 down, the frame buffers, the programs, the document. The queues are not
// touched here: shutdown has deleted them.
ZuzudiZezOri::ZuzudiZezOri() = default;
ZuzudiZezOri::~ZuzudiZezOri()
{
    stopRestoringDisplayFor(this);  // shutdown has set the display back
}
