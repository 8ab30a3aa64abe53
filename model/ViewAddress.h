#pragma once

// The view as an address: the figure, the two projections and every event since the figure was
// loaded (keys, scenario ticks, the scenario's starts and the frames between them), so that
// replaying the address reproduces the view to the last bit: every frame commits a projection,
// which moves the model about its centre and back, so the frames are part of the way there.
//
// The text (after '#') is `v=1&f=ROW&3d=CODE&2d=CODE&s=STEPS`: ROW the chooser's figure (0 the
// hypercube), CODE the kinds' codes, STEPS the events joined by '.': a key by its name in the key
// table, `_t` a scenario tick, `_r` the scenario started (its schedule from the beginning), `_f`
// a frame; a key or a tick stands for itself and the frame that followed it, and with a trailing
// `+` for itself alone (the frame came after later events); `TOKEN*N` is N of them in a row.
// Other fields, for the programs that extend the address, are kept as they are; those fields
// alone (`task=2-7`) stand for the start-up view with them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/KindChoice.h"

// The longest address text read or written, characters; a longer view is not kept.
inline constexpr std::size_t kMostAddressLength = 2000;
// The most events an address replays; a view of more is not kept.
inline constexpr int kMostAddressEvents = 20000;
// The most repeats of one token.
inline constexpr int kMostTokenRepeats = 10000;

struct ViewEvent {
    enum class Kind { kKey, kTick, kScenarioStart, kFrame };
    Kind kind;
    int virtualKey = 0;  // for a key
    bool operator==(const ViewEvent&) const = default;
};

// The events since the figure was loaded, as a front end applies them.
class ViewLog {
public:
    void Clear();
    void Add(const ViewEvent& event);
    const std::vector<ViewEvent>& Events() const { return m_events; }
    // More events than an address carries have come since the load.
    bool Overflowed() const { return m_overflowed; }

private:
    std::vector<ViewEvent> m_events;
    bool m_overflowed = false;
};

struct ViewAddress {
    int figure = 0;  // the chooser's row; -1 for a student's own files, which no address carries
    int proj3d = kStartUpKinds.proj3DKind;
    int proj2d = kStartUpKinds.proj2DKind;
    std::vector<ViewEvent> events;
    std::string extra;  // fields of other programs, "&"-joined, kept as they came
};

// The address text of a view (without '#'); empty when it cannot carry it (own files, too long).
std::string FormatViewAddress(const ViewAddress& view);

enum class AddressFault {
    kNone,
    kEmpty,      // no address: the start-up view, nothing to say
    kTooLong,    // over kMostAddressLength characters or kMostAddressEvents events
    kMalformed,  // not the format, an unknown field, key, kind or figure
    kOwnFiles,   // a view of a student's files, which an address cannot carry
};

// Reads an address text (without '#'); `figures` is the number of the chooser's rows. Strict:
// anything outside the format is a fault, and `view` is then left as it was.
AddressFault ParseViewAddress(std::string_view text, int figures, ViewAddress& view);

// Fields of other programs for the address, "&"-joined ("task=3-17"): each name of lower-case
// letters and none of the view's own, each value of ASCII letters, digits and - _ . : , ~; none
// when a field breaks that. The empty text is no field.
std::optional<std::string> ExtraFields(std::string_view text);

// quadrel-render's arguments for the same view (its --keys, --scenario and both projections;
// --vertices and --matrix where `files` names a figure other than the default), when it can play
// it: every key and tick with its own frame, the keys first, then at most one scenario run.
// Empty otherwise.
struct RenderFiles {
    const char* vertexFile;  // null for quadrel-render's default figure
    const char* matrixFile;
};
std::vector<std::string> RenderArguments(const ViewAddress& view, const RenderFiles& files);
