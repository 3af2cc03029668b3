/*
 * Shared handle type for a Doc, declared without its definition.
 */
#pragma once
#include <memory>

namespace fw::svg {
class Doc;
using DocRef = std::shared_ptr<Doc>;
} // namespace fw::svg
