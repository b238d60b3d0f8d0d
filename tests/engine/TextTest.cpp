/*
 * Checks how marked-up text becomes styled runs, wrapped lines and aligned positions, with the
 * fonts of the source tree.
 */
#include <gtest/gtest.h>

#include "engine/Text.h"

using namespace eng;

TEST(Text, BoldRunsLineBreaksAndWrap) {
    setFontFolder(TRAVELUME_SOURCE_DIR "/assets/fonts");
    TextStyle st;
    st.size = 20;
    st.width = 320;
    auto l = layoutText("Welcome to <b>Angkor Wat</b>!\nA second line that is long enough to wrap once.", st);
    ASSERT_GE(l.lines.size(), 3u);
    ASSERT_GE(l.lines[0].runs.size(), 2u);
    EXPECT_FALSE(l.lines[0].runs[0].bold);
    EXPECT_TRUE(l.lines[0].runs[1].bold);
    for (auto& line : l.lines) EXPECT_LE(line.width, 320.f + 0.5f);
    EXPECT_FLOAT_EQ(l.lines[1].baseline, 25.f);
    EXPECT_EQ(plainText("a <b>b</b><br>c"), "a b\nc");
    st.align = Align::Center;
    auto c = layoutText("~ 3 ~", st);
    // Run positions count from the alignment point, so a centred line starts half its width to the
    // left.
    EXPECT_NEAR(c.lines[0].runs[0].x, -c.lines[0].width / 2, 0.01);
}
