// The cache of picture files and frame sheets. Whatever is missing or damaged gives null and one line in the log. A
// picture that cannot be decoded is not decoded again, and the frames of a sheet whose picture cannot be read go with
// its line. Those that lie outside their sheet's picture go with the sheet's line, and so do those of a sheet that is
// itself missing or damaged; as their names cannot be known then, while there is such a sheet, any frame that no
// loaded sheet holds is taken for one of them, and so is a picture that is neither a frame nor a file.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/resources/frame.h"

namespace engine {

class Node;

class Pictures {
public:
    static Pictures& Shared();

    // Loading twice is harmless, and one unload undoes both. Sprites keep the frames that they show, and the sheet's
    // picture lives as long as one of them does.
    bool LoadSheet(const std::string& sheet);
    // Loads them so too, but decodes their pictures on another thread, and calls `done` in the frame in which they are
    // in. Sheets that need no decoding are loaded at once, and then `done` is called at once too. The wait is the
    // owner's timer kLoadTimer: unscheduling it, or the end of the owner, drops `done`.
    void LoadSheetsInBackground(std::vector<std::string> sheets, Node& owner, std::function<void()> done);
    static constexpr const char* kLoadTimer = "load sheets";
    // Returns once every decoding begun on another thread is over. For tests, which step game time faster than that.
    void FinishDecoding();
    void UnloadSheet(std::string_view sheet);
    bool IsSheetLoaded(std::string_view sheet) const { return m_sheets.contains(sheet); }

    // A frame of a loaded sheet.
    Frame* FindFrame(std::string_view name) const;
    // Asks without complaining in the log.
    bool HasFrame(std::string_view name) const { return Lookup(name) != nullptr; }
    // The frames prefix + number + suffix from first to last, without the missing ones. `digits` pads with zeros.
    std::vector<Ref<Frame>> NumberedFrames(std::string_view prefix, int first, int last,
                                           std::string_view suffix = ".png", int digits = 1) const;
    // A whole picture file.
    Frame* LoadFile(const std::string& name);
    // The frame of that name or else the file. An empty name gives null without complaint.
    Frame* Find(const std::string& name);

    // Forgets the frames that no sprite shows; loading their sheet again brings them back.
    void DropUnusedFrames();
    // Frees the pictures that neither a sprite nor a loaded sheet uses.
    void DropUnusedImages();
    void Clear();

private:
    using FramesByName = std::map<std::string, Ref<Frame>, std::less<>>;
    struct Sheet {
        std::string picture;
        FramesByName frames;
        bool complete = false;
    };

    // The pictures of sheets loaded in the background, decoded on another thread.
    struct Decoding {
        std::vector<std::string> names;
        std::vector<std::string> bytes;
        std::vector<std::optional<Image::Decoded>> decoded;
        bool taken = false;  // By the cache, once the thread is done.
    };
    struct Pending {
        std::shared_future<void> done;
        std::shared_ptr<Decoding> work;
    };

    Frame* Lookup(std::string_view name) const;
    // Whether a frame that no loaded sheet holds goes with the line of a sheet.
    bool IsLost(std::string_view frame) const { return m_lostFrames.contains(frame) || !m_damagedSheets.empty(); }
    void ReportUndecodable(const std::string& picture);
    // Takes every finished decoding, whether or not its owner waited for it: the pictures that it decoded, so that a
    // pop-up closed before its sheets were in finds them at its next opening, and those that it could not decode.
    void TakeFinishedDecodings();
    void TakeDecoded(Decoding& work);
    // Forgets a sheet's picture file when no other sheet and no sprite uses it as a whole.
    void ForgetPicture(const std::string& picture);

    std::map<std::string, Sheet, std::less<>> m_sheets;
    FramesByName m_files;
    std::set<std::string, std::less<>> m_undecodable;    // Picture files.
    std::set<std::string, std::less<>> m_lostFrames;     // Of sheets whose picture could not be read or cut.
    std::set<std::string, std::less<>> m_damagedSheets;  // Missing, or whose file is damaged.
    std::vector<Pending> m_decoding;
};

}  // namespace engine
