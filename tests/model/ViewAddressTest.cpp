// The view's address: written compactly, read back to the same events, and strict about what
// it reads; quadrel-render's arguments where it can play the view.
#include "model/ViewAddress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Controls.h"

namespace {

constexpr int kFigures = 5;

int Vk(const char* name) {
    return FindKeyByName(name)->virtualKey;
}

const ViewEvent kFrame{ViewEvent::Kind::kFrame};
const ViewEvent kTick{ViewEvent::Kind::kTick};
const ViewEvent kStart{ViewEvent::Kind::kScenarioStart};
ViewEvent Key(const char* name) {
    return {ViewEvent::Kind::kKey, Vk(name)};
}

TEST(ViewAddress, WritesCompactlyAndReadsBackTheSameEvents) {
    std::vector<ViewEvent> events = {kFrame};
    for (int i = 0; i < 3; ++i) {
        events.insert(events.end(), {Key("a"), kFrame});
    }
    events.insert(events.end(), {Key("num7"), Key("PgUp"), kFrame, kFrame, kStart});
    for (int i = 0; i < 40; ++i) {
        events.insert(events.end(), {kTick, kFrame});
    }
    const ViewAddress view{2, 7, 9, events, "task=3-17"};
    const std::string text = FormatViewAddress(view);
    EXPECT_EQ(text, "v=1&f=2&3d=7&2d=9&s=_f.a*3.num7+.PgUp._f._r._t*40&task=3-17");
    ViewAddress read;
    ASSERT_EQ(ParseViewAddress(text, kFigures, read), AddressFault::kNone);
    EXPECT_EQ(read.figure, 2);
    EXPECT_EQ(read.proj3d, 7);
    EXPECT_EQ(read.proj2d, 9);
    EXPECT_EQ(read.events, events);
    EXPECT_EQ(read.extra, "task=3-17");
    EXPECT_EQ(FormatViewAddress(ViewAddress{-1, 1, 1, {}, ""}), "");  // own files
    ViewAddress task{3, 4, 5, {kFrame}, ""};
    ASSERT_EQ(ParseViewAddress("task=2-7", kFigures, task), AddressFault::kNone);
    EXPECT_EQ(FormatViewAddress(task), "v=1&f=0&3d=1&2d=1&task=2-7");  // the start-up view
}

TEST(ViewAddress, HostileOrBrokenAddressesAreFaultsAndChangeNothing) {
    const std::string many = "v=1&f=0&3d=1&2d=1&s=" + std::string("a*10000.") + "a*10000.a";
    struct Row {
        std::string text;
        AddressFault fault;
    };
    const Row rows[] = {
        {"", AddressFault::kEmpty},
        {"v=1&f=0&3d=1&2d=1", AddressFault::kNone},
        {"v=1&f=own&3d=1&2d=1", AddressFault::kOwnFiles},
        {std::string(kMostAddressLength + 1, 'a'), AddressFault::kTooLong},
        {many, AddressFault::kTooLong},
        {"v=2&f=0&3d=1&2d=1", AddressFault::kMalformed},
        {"f=0&3d=1&2d=1", AddressFault::kMalformed},
        {"v=1&f=5&3d=1&2d=1", AddressFault::kMalformed},
        {"v=1&f=-1&3d=1&2d=1", AddressFault::kMalformed},
        {"v=1&f=00&3d=1&2d=1", AddressFault::kMalformed},
        {"v=1&f=0&3d=11&2d=1", AddressFault::kMalformed},
        {"v=1&f=0&3d=20&2d=9", AddressFault::kNone},  // "три орта равны", "трёхточечная"
        {"v=1&f=0&3d=10&2d=10", AddressFault::kMalformed},  // 10 is a 4D-to-3D item only
        {"v=1&f=0&3d=1&2d=0", AddressFault::kMalformed},
        {"v=1&f=0&3d=1&2d=1&s=nokey", AddressFault::kMalformed},
        {"v=1&f=0&3d=1&2d=1&s=a*1", AddressFault::kMalformed},
        {"v=1&f=0&3d=1&2d=1&s=a*10001", AddressFault::kMalformed},
        {"v=1&f=0&3d=1&2d=1&s=a*2x", AddressFault::kMalformed},
        {"v=1&f=0&3d=1&2d=1&s=_t", AddressFault::kMalformed},  // a tick with no scenario
        {"v=1&f=0&3d=1&2d=1&s=a..a", AddressFault::kMalformed},
        {"v=1&f=0&3d=1&2d=1&s=_x", AddressFault::kMalformed},
        {"v=1&f=0&3d=1&2d=1&<script>=1", AddressFault::kMalformed},
        {"v=1&f=0&3d=1&2d=1&x", AddressFault::kMalformed},
        {"v=1&f=0&3d=1&2d=1&task=<b>", AddressFault::kMalformed},
        {"v=1&f=0&3d=1e1&2d=1", AddressFault::kMalformed},
    };
    for (const Row& row : rows) {
        ViewAddress view{3, 4, 5, {kFrame}, "kept"};
        EXPECT_EQ(ParseViewAddress(row.text, kFigures, view), row.fault) << row.text;
        if (row.fault != AddressFault::kNone) {
            EXPECT_EQ(view.figure, 3) << row.text;
            EXPECT_EQ(view.events.size(), 1U) << row.text;
        }
    }
}

TEST(ViewAddress, OtherProgramsFieldsAreTakenOnlyInTheirForm) {
    EXPECT_EQ(ExtraFields(""), "");
    EXPECT_EQ(ExtraFields("task=3-17"), "task=3-17");
    EXPECT_EQ(ExtraFields("task=3-17&seed=9"), "task=3-17&seed=9");
    for (const char* bad : {"task", "Task=1", "s=a", "v=2", "task=<b>", "task=a b", "task=%41",
                            "task=1&", "=1", "task=1#x"}) {
        EXPECT_FALSE(ExtraFields(bad).has_value()) << bad;
    }
}

TEST(ViewAddress, LogOfMoreEventsThanAnAddressCarriesOverflows) {
    ViewLog log;
    for (int i = 0; i < kMostAddressEvents; ++i) {
        log.Add(kFrame);
    }
    EXPECT_FALSE(log.Overflowed());
    log.Add(kFrame);
    EXPECT_TRUE(log.Overflowed());
    log.Clear();
    EXPECT_FALSE(log.Overflowed());
}

TEST(ViewAddress, RenderArgumentsWhereQuadrelRenderPlaysTheView) {
    struct Row {
        std::vector<ViewEvent> events;
        std::vector<std::string> arguments;
    };
    const Row rows[] = {
        {{kFrame}, {"--proj3d", "7", "--proj2d", "1"}},
        {{kFrame, Key("a"), kFrame, Key("a"), kFrame, Key("Up"), kFrame, kStart, kTick, kFrame,
          kTick, kFrame},
         {"--proj3d", "7", "--proj2d", "1", "--keys", "a*2 Up", "--scenario", "2"}},
        {{kFrame, Key("a"), Key("a"), kFrame}, {}},               // two keys in one frame
        {{kFrame, Key("a"), kFrame, kFrame}, {}},                 // a frame of a command
        {{kFrame, kStart, kTick, kFrame, Key("a"), kFrame}, {}},  // a key after the ticks
        {{Key("a"), kFrame}, {}},                                 // no frame after the load
    };
    for (const Row& row : rows) {
        EXPECT_EQ(RenderArguments(ViewAddress{0, 7, 1, row.events, ""}, {nullptr, nullptr}),
                  row.arguments);
    }
    const std::vector<std::string> other =
        RenderArguments(ViewAddress{1, 1, 1, {kFrame}, ""}, {"Figures/v.txt", "Figures/m.txt"});
    EXPECT_EQ(other, (std::vector<std::string>{"--vertices", "Figures/v.txt", "--matrix",
                                               "Figures/m.txt", "--proj3d", "1", "--proj2d", "1"}));
}

}  // namespace
