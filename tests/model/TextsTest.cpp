#include <gtest/gtest.h>

#include <set>
#include <string>

#include "figure/Figure.h"
#include "figure/FigureForm.h"
#include "model/StatusTexts.h"
#include "model/Texts.h"
#include "model/resources/Menu102.h"

namespace {

// Puts Russian back whatever a test chose: the language is the process's.
class TextsTest : public ::testing::Test {
protected:
    void TearDown() override { SetTextLanguage("ru"); }
};

TEST_F(TextsTest, RussianIsTheDefaultAndEveryEntryHasIt) {
    EXPECT_STREQ(TextLanguageCode(), "ru");
    EXPECT_STREQ(TextLanguages().front().code, "ru");
    for (int index = 0; index < kTextCount; ++index) {
        const auto id = static_cast<TextId>(index);
        EXPECT_STRNE(TextLanguages().front().texts[index], nullptr) << TextIdName(id);
        EXPECT_NE(*Text(id), '\0') << TextIdName(id);
        EXPECT_EQ(FindTextId(TextIdName(id)), id) << TextIdName(id);
    }
    EXPECT_STREQ(Text(TextId::menu_proj3d_four_point), "чеырёхточечная");
}

// The programs' own texts are all translated; an entry left out would show in Russian.
TEST_F(TextsTest, EnglishHasEveryEntry) {
    ASSERT_TRUE(SetTextLanguage("en"));
    const TextLanguage* english = nullptr;
    for (const TextLanguage& language : TextLanguages()) {
        english = std::string(language.code) == "en" ? &language : english;
    }
    ASSERT_NE(english, nullptr);
    for (int index = 0; index < kTextCount; ++index) {
        EXPECT_NE(english->texts[index], nullptr) << TextIdName(static_cast<TextId>(index));
    }
}

TEST_F(TextsTest, AChosenLanguageReachesTheModelsTexts) {
    ASSERT_TRUE(SetTextLanguage("en"));
    EXPECT_STREQ(Text(Menu102().front().text), "file");
    EXPECT_STREQ(ActionText(kActionRotateXY), "rotation about XY");
    EXPECT_EQ(FigurePaneText("x"), "figure: x");
    EXPECT_STREQ(TextIn("ru", TextId::menu_file), "файл");
    ASSERT_TRUE(SetTextLanguage("ru"));
    EXPECT_STREQ(ActionText(kActionRotateXY), "вращение вокруг XY");
}

TEST_F(TextsTest, AnUnknownLanguageChangesNothing) {
    ASSERT_TRUE(SetTextLanguage("en"));
    for (const char* code : {"xx", "", "EN", "en "}) {
        EXPECT_FALSE(SetTextLanguage(code)) << code;
        EXPECT_STREQ(TextLanguageCode(), "en") << code;
    }
    EXPECT_STREQ(TextIn("xx", TextId::menu_file), "файл");
    EXPECT_EQ(FindTextId("no.such.text"), std::nullopt);
}

// A text that states a constant names it as a blank; reading it fills the constant's value in,
// in every language, so that the text follows the constant.
TEST_F(TextsTest, TheConstantsATextNamesAreFilledInEveryLanguage) {
    const std::string limit = std::to_string(kFigureReadLimit);
    const std::string joined = "(" + std::to_string(kMostJoinedVertices) + ",";
    for (const char* code : {"ru", "en"}) {
        const std::string tooMany = TextIn(code, TextId::page_warning_too_many);
        EXPECT_NE(tooMany.find(limit), std::string::npos) << code << ": " << tooMany;
        EXPECT_NE(tooMany.find(joined), std::string::npos) << code << ": " << tooMany;
        EXPECT_NE(tooMany.find(std::to_string(kMostSpacedJoinedVertices)), std::string::npos)
            << code << ": " << tooMany;
        for (int index = 0; index < kTextCount; ++index) {
            const std::string text = TextIn(code, static_cast<TextId>(index));
            for (const auto& [name, value] : TextFacts()) {
                EXPECT_EQ(text.find("{" + std::string(name) + "}"), std::string::npos)
                    << code << " " << TextIdName(static_cast<TextId>(index));
            }
        }
    }
    EXPECT_STREQ(Text(TextId::page_warning_too_many),
                 "вершин больше, чем вмещает матрица в 1000 байтах (31, а с цифрами через пробел "
                 "22)");
}

TEST(FillNames, FillsEveryBlankOfTheNamesGivenAndLeavesTheRest) {
    const NamedValue values[] = {{"a", "1"}, {"loop", "{loop}"}, {"empty", ""}};
    const struct {
        const char* text;
        const char* filled;
    } cases[] = {
        {"{a} и {a}", "1 и 1"},
        {"{b} {a}", "{b} 1"},
        {"{loop}{loop}", "{loop}{loop}"},  // a value holding its own blank is not filled again
        {"[{empty}]", "[]"},
        {"{a", "{a"},
        {"", ""},
    };
    for (const auto& [text, filled] : cases) {
        EXPECT_EQ(FillNames(text, values), filled) << text;
    }
}

}  // namespace
