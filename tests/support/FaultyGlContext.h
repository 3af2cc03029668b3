#pragma once
// The real context services with one chosen step made to fail, for tests.

namespace tarnvale::test {

enum class GlContextFault { None, GetDC, CreateContext, GetCurrentContext, ShareLists, MakeCurrent };

void setGlContextFault(GlContextFault fault);

// Contexts made by createContext and not deleted since.
int contextsNotDeleted();

} // namespace tarnvale::test
