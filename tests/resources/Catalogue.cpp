/*
 * Lists the ids the resource tests expect under each type, built from inclusive id ranges.
 * sceneFragIds gives the four scene ranges, 48 ids with gaps at 95 and 107. fragIds puts 64, 65
 * and 66 first and then the scene ids, 51 in all. images() holds a static table of 41 entries,
 * built on first call and returned by reference.
 */
#include "tests/resources/Catalogue.h"

namespace catalogue {
namespace {

void appendRange(std::vector<int>& ids, int first, int last)
{
    // Inclusive at both ends: appendRange(ids, 69, 94) adds 26 ids.
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
}

} // namespace

std::vector<int> sceneFragIds()
{
    std::vector<int> ids;
    // 26 + 11 + 4 + 7 = 48 scene ids. The ranges skip 95, 107 and 112 to 114.
    appendRange(ids, 69, 94);
    appendRange(ids, 96, 106);
    appendRange(ids, 108, 111);
    appendRange(ids, 115, 121);
    return ids;
}

std::vector<int> fragIds()
{
    std::vector<int> ids = {64, 65, 66};
    for (int id : sceneFragIds())
        ids.push_back(id);
    return ids;
}

const std::vector<Image>& images()
{
    using enum Container;
    using enum Samples;
    // Ids 128 to 169 without 143, giving 41 images. Each entry is id, container, width, height and
    // samples.
    static const std::vector<Image> table = {
        {128, PNG, 256, 256, RGBA},    {129, JPEG, 512, 512, RGB},    {130, JPEG, 4288, 2844, RGB},
        {131, JPEG, 690, 464, RGB},    {132, JPEG, 1264, 632, RGB},   {133, PNG, 1280, 720, RGBA},
        {134, JPEG, 2375, 1500, RGB},  {135, JPEG, 1920, 1080, RGB},  {136, PNG, 1920, 1080, RGBA},
        {137, PNG, 1600, 1200, RGB},   {138, JPEG, 1920, 1080, RGB},  {139, PNG, 1920, 1080, RGBA},
        {140, JPEG, 1920, 1080, RGB},  {141, JPEG, 3027, 2010, RGB},  {142, JPEG, 1920, 1080, RGB},
        {144, PNG, 512, 512, RGB},     {145, JPEG, 1264, 632, RGB},   {146, JPEG, 1920, 1080, RGB},
        {147, JPEG, 400, 231, RGB},    {148, JPEG, 1920, 1080, RGB},  {149, PNG, 2375, 1500, RGB},
        {150, PNG, 2375, 1500, RGB},   {151, PNG, 2375, 1500, RGB},   {152, PNG, 1920, 1080, RGBA},
        {153, JPEG, 1920, 1080, RGB},  {154, JPEG, 1280, 720, RGB},   {155, JPEG, 1920, 1080, RGB},
        {156, JPEG, 1920, 1080, RGB},  {157, JPEG, 1920, 1080, RGB},  {158, JPEG, 1920, 1080, RGB},
        {159, JPEG, 1920, 1080, RGB},  {160, JPEG, 1920, 1080, RGB},  {161, JPEG, 1920, 1080, RGB},
        {162, JPEG, 933, 651, RGB},    {163, JPEG, 1920, 1080, RGB},  {164, JPEG, 1920, 1080, RGB},
        {165, PNG, 1024, 768, RGBA},   {166, JPEG, 1920, 1080, RGB},  {167, PNG, 2375, 1500, RGB},
        {168, JPEG, 1280, 720, RGB},   {169, PNG, 1920, 1080, RGBA},
    };
    return table;
}

} // namespace catalogue
