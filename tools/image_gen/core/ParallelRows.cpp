/*
 * Splits the picture's rows into blocks of eight that threads claim from an atomic counter, with
 * the calling thread working alongside the helpers until no blocks are left.
 */
#include "core/ParallelRows.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace imagegen {

void parallelRows(int height, const std::function<void(int y)>& rowFn) {
    constexpr int kBlock = 8;
    const int blocks = (height + kBlock - 1) / kBlock;
    // Never starts more threads than blocks; 20 rows gives 3 blocks, so at most 3 workers.
    const int workers = std::min(blocks, static_cast<int>(std::max(1U, std::thread::hardware_concurrency())));
    std::atomic<int> nextBlock{0};
    auto work = [&] {
        for (int b = nextBlock.fetch_add(1); b < blocks; b = nextBlock.fetch_add(1))
            for (int y = b * kBlock, end = std::min(height, y + kBlock); y < end; ++y) rowFn(y);
    };
    {
        std::vector<std::jthread> helpers;
        // The count starts at 1 because the calling thread is itself one of the workers.
        for (int i = 1; i < workers; ++i) helpers.emplace_back(work);
        work();
    }  // the helpers join here
}

}  // namespace imagegen
