#include <gtest/gtest.h>
#include "support/ChapterFixture.h"
using namespace travelume;
class Probe : public testing_support::ChapterFixture<12> {};
TEST_F(Probe, Walk) {
    enterChapter();
    play(walkthroughText());
}
