#include "model/ViewAddress.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "model/Controls.h"
#include "model/resources/Menu102.h"

namespace {

constexpr std::string_view kVersion = "1";
constexpr std::string_view kTick = "_t";
constexpr std::string_view kScenarioStart = "_r";
constexpr std::string_view kFrame = "_f";
constexpr char kNoFrame = '+';
constexpr char kRepeat = '*';
constexpr char kTokenSeparator = '.';
constexpr char kFieldSeparator = '&';

// A token: an event, and whether the frame after it is part of it.
struct Token {
    ViewEvent event;
    bool withFrame;
    bool operator==(const Token&) const = default;
};

std::string KeyName(int virtualKey) {
    for (const KeyAction& key : KeyTable()) {
        if (key.virtualKey == virtualKey) {
            return key.name;
        }
    }
    return {};
}

bool TakesFrame(ViewEvent::Kind kind) {
    return kind == ViewEvent::Kind::kKey || kind == ViewEvent::Kind::kTick;
}

std::vector<Token> Tokens(const std::vector<ViewEvent>& events) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const bool frameNext =
            i + 1 < events.size() && events[i + 1].kind == ViewEvent::Kind::kFrame;
        const bool joins = TakesFrame(events[i].kind) && frameNext;
        tokens.push_back({events[i], joins});
        i += joins ? 1 : 0;
    }
    return tokens;
}

std::string TokenText(const Token& token) {
    std::string text;
    switch (token.event.kind) {
        case ViewEvent::Kind::kKey:
            text = KeyName(token.event.virtualKey);
            break;
        case ViewEvent::Kind::kTick:
            text = kTick;
            break;
        case ViewEvent::Kind::kScenarioStart:
            return std::string(kScenarioStart);
        case ViewEvent::Kind::kFrame:
            return std::string(kFrame);
    }
    return token.withFrame ? text : text + kNoFrame;
}

std::string StepsText(const std::vector<ViewEvent>& events) {
    const std::vector<Token> tokens = Tokens(events);
    std::string text;
    for (std::size_t i = 0; i < tokens.size();) {
        std::size_t run = 1;
        while (i + run < tokens.size() && tokens[i + run] == tokens[i] &&
               run < static_cast<std::size_t>(kMostTokenRepeats)) {
            ++run;
        }
        text += (text.empty() ? "" : std::string(1, kTokenSeparator)) + TokenText(tokens[i]);
        if (run > 1) {
            text += kRepeat + std::to_string(run);
        }
        i += run;
    }
    return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// A decimal integer from `low` to `high`, nothing else.
std::optional<int> Integer(std::string_view text, int low, int high) {
    int value = 0;
    if (text.empty() || text.size() > 6 || (text.size() > 1 && text[0] == '0') ||
        text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value >= low && value <= high ? std::optional<int>(value) : std::nullopt;
}

std::optional<Token> ReadToken(std::string_view text) {
    if (text == kScenarioStart) {
        return Token{{ViewEvent::Kind::kScenarioStart}, false};
    }
    if (text == kFrame) {
        return Token{{ViewEvent::Kind::kFrame}, false};
    }
    const bool withFrame = text.empty() || text.back() != kNoFrame;
    const std::string name(withFrame ? text : text.substr(0, text.size() - 1));
    if (name == kTick) {
        return Token{{ViewEvent::Kind::kTick}, withFrame};
    }
    const KeyAction* key = name.empty() || name[0] == '_' ? nullptr : FindKeyByName(name.c_str());
    return key != nullptr
               ? std::optional<Token>(Token{{ViewEvent::Kind::kKey, key->virtualKey}, withFrame})
               : std::nullopt;
}

// The events of a steps text; a fault where it breaks the format or its bounds.
AddressFault ReadSteps(std::string_view text, std::vector<ViewEvent>& events) {
    if (text.empty()) {
        return AddressFault::kNone;
    }
    bool running = false;
    for (const std::string_view word : Split(text, kTokenSeparator)) {
        const std::size_t star = word.find(kRepeat);
        const std::optional<Token> token = ReadToken(word.substr(0, star));
        const std::optional<int> repeats =
            star == std::string_view::npos ? std::optional<int>(1)
                                           : Integer(word.substr(star + 1), 2, kMostTokenRepeats);
        if (!token || !repeats) {
            return AddressFault::kMalformed;
        }
        running = running || token->event.kind == ViewEvent::Kind::kScenarioStart;
        if (token->event.kind == ViewEvent::Kind::kTick && !running) {
            return AddressFault::kMalformed;  // a tick with no scenario to step
        }
        const int size = token->withFrame ? 2 : 1;
        if (static_cast<long>(events.size()) + static_cast<long>(*repeats) * size >
            kMostAddressEvents) {
            return AddressFault::kTooLong;
        }
        for (int r = 0; r < *repeats; ++r) {
            events.push_back(token->event);
            if (token->withFrame) {
                events.push_back({ViewEvent::Kind::kFrame});
            }
        }
    }
    return AddressFault::kNone;
}

// A code that a menu item of the stage selects, as the view is opened by choosing that item.
bool IsKindCode(ProjectionStage stage, std::string_view text, int& code) {
    const std::optional<int> value = Integer(text, 1, 99);
    if (!value || FindProjectionRow(stage, *value) == nullptr) {
        return false;
    }
    code = *value;
    return true;
}

}  // namespace

void ViewLog::Clear() {
    m_events.clear();
    m_overflowed = false;
}

void ViewLog::Add(const ViewEvent& event) {
    if (m_overflowed) {
        return;
    }
    if (m_events.size() >= static_cast<std::size_t>(kMostAddressEvents)) {
        m_overflowed = true;
        m_events.clear();
        return;
    }
    m_events.push_back(event);
}

std::string FormatViewAddress(const ViewAddress& view) {
    if (view.figure < 0) {
        return {};
    }
    std::string text = "v=" + std::string(kVersion) + "&f=" + std::to_string(view.figure) +
                       "&3d=" + std::to_string(view.proj3d) + "&2d=" + std::to_string(view.proj2d);
    const std::string steps = StepsText(view.events);
    if (!steps.empty()) {
        text += "&s=" + steps;
    }
    if (!view.extra.empty()) {
        text += kFieldSeparator + view.extra;
    }
    return text.size() <= kMostAddressLength ? text : std::string();
}

AddressFault ParseViewAddress(std::string_view text, int figures, ViewAddress& view) {
    if (text.empty()) {
        return AddressFault::kEmpty;
    }
    if (text.size() > kMostAddressLength) {
        return AddressFault::kTooLong;
    }
    ViewAddress read;
    bool version = false;
    bool figure = false;
    for (const std::string_view field : Split(text, kFieldSeparator)) {
        const std::size_t equals = field.find('=');
        if (equals == std::string_view::npos) {
            return AddressFault::kMalformed;
        }
        const std::string_view name = field.substr(0, equals);
        const std::string_view value = field.substr(equals + 1);
        if (name == "v") {
            version = value == kVersion;
        } else if (name == "f") {
            if (value == "own") {
                return AddressFault::kOwnFiles;
            }
            const std::optional<int> row = Integer(value, 0, figures - 1);
            if (!row) {
                return AddressFault::kMalformed;
            }
            read.figure = *row;
            figure = true;
        } else if (name == "3d") {
            if (!IsKindCode(ProjectionStage::k3D, value, read.proj3d)) {
                return AddressFault::kMalformed;
            }
        } else if (name == "2d") {
            if (!IsKindCode(ProjectionStage::k2D, value, read.proj2d)) {
                return AddressFault::kMalformed;
            }
        } else if (name == "s") {
            const AddressFault fault = ReadSteps(value, read.events);
            if (fault != AddressFault::kNone) {
                return fault;
            }
        } else if (ExtraFields(field)) {
            read.extra += (read.extra.empty() ? "" : "&") + std::string(field);
        } else {
            return AddressFault::kMalformed;
        }
    }
    // Other programs' fields alone ("task=2-7") name the start-up view with them.
    const bool fieldsAlone = !read.extra.empty() && text.size() == read.extra.size();
    if (!fieldsAlone && (!version || !figure)) {
        return AddressFault::kMalformed;
    }
    view = std::move(read);
    return AddressFault::kNone;
}

std::optional<std::string> ExtraFields(std::string_view text) {
    if (text.empty()) {
        return std::string();
    }
    if (text.size() > kMostAddressLength) {
        return std::nullopt;
    }
    for (const std::string_view field : Split(text, kFieldSeparator)) {
        const std::size_t equals = field.find('=');
        const std::string_view name = field.substr(0, equals);
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : field.substr(equals + 1);
        const bool own = name == "v" || name == "f" || name == "3d" || name == "2d" || name == "s";
        const bool named = !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz") ==
                                                std::string_view::npos;
        const bool printable = std::all_of(value.begin(), value.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
                   std::string_view("-_.:,~").find(c) != std::string_view::npos;
        });
        if (equals == std::string_view::npos || own || !named || !printable) {
            return std::nullopt;
        }
    }
    return std::string(text);
}

std::vector<std::string> RenderArguments(const ViewAddress& view, const RenderFiles& files) {
    const std::vector<Token> tokens = Tokens(view.events);
    std::vector<std::string> keys;
    int ticks = 0;
    bool started = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        const bool first = i == 0;
        if (t.event.kind == ViewEvent::Kind::kFrame && first) {
            continue;  // the frame after the load, which quadrel-render makes too
        }
        const bool key = t.event.kind == ViewEvent::Kind::kKey && t.withFrame && !started;
        const bool start = t.event.kind == ViewEvent::Kind::kScenarioStart && !started;
        const bool tick = t.event.kind == ViewEvent::Kind::kTick && t.withFrame && started;
        if (!key && !start && !tick) {
            return {};
        }
        if (key) {
            keys.push_back(KeyName(t.event.virtualKey));
        }
        started = started || start;
        ticks += tick ? 1 : 0;
    }
    if (tokens.empty() || tokens[0].event.kind != ViewEvent::Kind::kFrame) {
        return {};
    }
    std::vector<std::string> arguments;
    if (files.vertexFile != nullptr && files.matrixFile != nullptr) {
        arguments.insert(arguments.end(),
                         {"--vertices", files.vertexFile, "--matrix", files.matrixFile});
    }
    arguments.insert(arguments.end(), {"--proj3d", std::to_string(view.proj3d), "--proj2d",
                                       std::to_string(view.proj2d)});
    if (!keys.empty()) {
        std::string words;
        for (std::size_t i = 0; i < keys.size();) {
            std::size_t run = 1;
            while (i + run < keys.size() && keys[i + run] == keys[i] &&
                   run < static_cast<std::size_t>(kMostTokenRepeats)) {
                ++run;
            }
            words +=
                (words.empty() ? "" : " ") + keys[i] + (run > 1 ? "*" + std::to_string(run) : "");
            i += run;
        }
        arguments.insert(arguments.end(), {"--keys", words});
    }
    if (ticks > 0) {
        arguments.insert(arguments.end(), {"--scenario", std::to_string(ticks)});
    }
    return arguments;
}
