#pragma once
// The size of the small stand-in for IMAGE <id> in the setup tests: every id gets its own, so a
// texture's size tells which image it was made from.

struct FixtureImageSize {
    int width;
    int height;
};

constexpr FixtureImageSize fixtureImageSize(int id)
{
    return {id - 100, 2 + id % 5};
}
