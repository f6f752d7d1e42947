// The table of settings keys: what Save Options writes is what the next start reads, and
// the reading rules of a key (its default, the current value, blank colours).
#include <QTimer>

#include "app/SettingsKeys.h"
#include "platform/IniFile.h"
#include "tests/app/MainWindowFixture.h"

namespace mervo::test {
namespace {

using SettingsKeysTest = MainWindowTest;

// Every toggle Save Options writes, flipped away from its default, comes back the same
// at the next start: a key written under one name and read under another would not.
TEST_F(SettingsKeysTest, EveryKeySaveOptionsWritesIsReadBackAtTheNextStart) {
    auto w = Create();
    const std::vector<QAction *> toggles = {MNU_ViewToolBar(*w), MNU_ShowLocation(*w), MNU_DirBtn(*w),
                                            MNU_ShowURL(*w),     MNU_MenuBar(*w),      MNU_AutoSave(*w),
                                            MNU_ImgCache(*w),    MNU_DisplayImg(*w),   MNU_AutoRefresh(*w)};
    std::vector<bool> saved;
    for (QAction *a : toggles) {
        a->trigger();
        saved.push_back(a->isChecked());
    }
    w->move(33, 44);
    w->resize(510, 420);
    w->MNU_SaveOptClick();

    auto next = Create();
    const std::vector<QAction *> read = {
        MNU_ViewToolBar(*next), MNU_ShowLocation(*next), MNU_DirBtn(*next),
        MNU_ShowURL(*next),     MNU_MenuBar(*next),      MNU_AutoSave(*next),
        MNU_ImgCache(*next),    MNU_DisplayImg(*next),   MNU_AutoRefresh(*next)};
    for (std::size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i]->isChecked(), saved[i]) << read[i]->objectName().toStdString();
    EXPECT_EQ(next->pos(), QPoint(33, 44));
    EXPECT_EQ(next->size(), QSize(510, 420));
    EXPECT_EQ(next->HTMLViewer1Settings.ImageCacheCount, 0);
    EXPECT_FALSE(next->HTMLViewer1Settings.ViewImages);
}

TEST_F(SettingsKeysTest, AKeyReadsItsDefaultTheCurrentValueOrWhatTheFileHolds) {
    WriteSettings("[StartUp]\nidlesec=0x1E\nGoBack=abc\n\n[HTMLViewer1]\nFontColor= \nLinkColor=clRed\n");
    const TIniFile ini(IniPath());
    EXPECT_EQ(ReadSetting(ini, settings::IdleSec), 30) << "names compare without regard to case";
    EXPECT_EQ(ReadSetting(ini, settings::GoBack), settings::GoBack.Default) << "unreadable flag";
    EXPECT_TRUE(ReadSetting(ini, settings::GoBack, true)) << "unreadable flag keeps the current value";
    EXPECT_EQ(ReadSetting(ini, settings::FontSize), 12);
    EXPECT_EQ(ReadSetting(ini, settings::FontSize, 9), 9);
    EXPECT_EQ(ReadSetting(ini, settings::HomePage), "");
    EXPECT_EQ(ReadSetting(ini, settings::FontColor, clNavy), clNavy)
        << "a blank colour keeps the current one";
    EXPECT_EQ(ReadSetting(ini, settings::LinkColor, clNavy), clRed);

    TIniFile out(IniPath());
    EXPECT_TRUE(WriteSetting(out, settings::Background, clRed));
    EXPECT_TRUE(WriteSetting(out, settings::HomePage, "h.htm"));
    EXPECT_EQ(ReadSetting(ini, settings::Background, clNavy), clRed);
    EXPECT_EQ(ReadSetting(ini, settings::HomePage), "h.htm");
    EXPECT_NE(Settings().find("Background=clRed\n"), std::string::npos) << Settings();
}

}  // namespace
}  // namespace mervo::test
