#pragma once
// The real context services with one chosen step made to fail, for tests.

namespace tarnvale::test {

enum class GlContextFault { None, GetDC, CreateContext, GetCurrentContext, ShareLists, MakeCurrent };

void setGlContextFault(GlContextFault fault);

} // namespace tarnvale::test
