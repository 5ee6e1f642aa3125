/*
 * Keeps decoded picture files and the frames cut from them in maps of counted references, so an
 * entry whose count is one is used by the cache alone. Loading a sheet parses its list, gets the
 * picture through LoadFile and cuts each area out of it; failures are remembered in sets that
 * later lookups consult before they complain. Background loading moves only the decoding to
 * another thread. The maps are changed by the calling thread, which takes the results once their
 * future is ready and then loads the sheets in the usual way, finding the pictures already there.
 */
#include "platform/engine/resources/pictures.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <utility>

#include "common/bytes.h"
#include "platform/engine/nodes/node.h"
#include "platform/engine/resources/bad_resource.h"
#include "platform/engine/resources/file_paths.h"
#include "platform/engine/resources/sheet_file.h"

namespace engine {
namespace {

bool IsReady(const std::shared_future<void>& future) {
    // A wait of zero only polls, so a frame never blocks on a decoding.
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

Pictures& Pictures::Shared() {
    // Never deleted, so references to the cache stay good while other statics are destroyed at
    // exit.
    static auto* pictures = new Pictures;
    return *pictures;
}

bool Pictures::LoadSheet(const std::string& sheet) {
    // A sheet that lost frames to DropUnusedFrames is present but not complete, so it goes on to
    // be read again.
    if (const auto loaded = m_sheets.find(sheet); loaded != m_sheets.end() && loaded->second.complete) return true;
    const auto file = ParseSheetFile(FilePaths::Shared().Read(sheet).value_or(""));
    if (!file) {
        m_damagedSheets.insert(sheet);
        ReportBadResource("sheet", sheet);
        return false;
    }
    std::string pictureName = NameBeside(sheet, file->picture);
    const Frame* picture = LoadFile(pictureName);
    if (!picture) {
        // The names are kept so that FindFrame stays silent about them later; the picture's own
        // line has already been logged.
        for (const auto& frame : file->frames) m_lostFrames.emplace(frame.first);
        return false;
    }

    Sheet& loaded = m_sheets[sheet];
    loaded.picture = std::move(pictureName);
    loaded.complete = true;
    for (const auto& [name, area] : file->frames) {
        if (auto frame = picture->Cut(area, name)) {
            // try_emplace leaves a frame that is still held from an earlier load in place, so
            // sprites and the cache go on sharing one object.
            loaded.frames.try_emplace(name, std::move(frame));
        } else {
            m_lostFrames.emplace(name);
            ReportBadResource("sheet", sheet);
        }
    }
    // Not one of its frames lies within its picture: the sheet is as one whose picture cannot be read.
    if (loaded.frames.empty() && !file->frames.empty()) {
        m_sheets.erase(sheet);
        return false;
    }
    return true;
}

// Reads the files on the calling thread and decodes them on a new one. Sheets or pictures that
// cannot be read are passed over without a word here, because loadAll meets them again through
// LoadSheet, which does the reporting.
void Pictures::LoadSheetsInBackground(std::vector<std::string> sheets, Node& owner, std::function<void()> done) {
    TakeFinishedDecodings();
    auto work = std::make_shared<Decoding>();
    for (const std::string& sheet : sheets) {
        if (IsSheetLoaded(sheet)) continue;
        const auto file = ParseSheetFile(FilePaths::Shared().Read(sheet).value_or(""));
        std::string picture = file ? NameBeside(sheet, file->picture) : std::string();
        if (picture.empty() || m_files.contains(picture) || m_undecodable.contains(picture)) continue;
        std::optional<std::string> bytes = FilePaths::Shared().Read(picture);
        if (!bytes) continue;
        work->names.push_back(std::move(picture));
        work->bytes.push_back(std::move(*bytes));
    }
    const auto loadAll = [this, sheets = std::move(sheets)] {
        for (const std::string& sheet : sheets) LoadSheet(sheet);
    };
    if (work->names.empty()) {
        loadAll();
        return done();
    }

    std::promise<void> promise;
    // Shared because both the list of pending decodings and the owner's timer watch it. The work
    // is shared too, so its buffers outlive whichever of the thread, the list and the timer lets
    // go first.
    const std::shared_future<void> decoded = promise.get_future().share();
    m_decoding.push_back({decoded, work});
    std::thread([work, promise = std::move(promise)]() mutable {
        for (const std::string& bytes : work->bytes) work->decoded.push_back(Image::Decode(common::AsBytes(bytes)));
        Image::EndDecodingThread();
        // Set last: whoever sees the future ready also sees all that the thread wrote to
        // `decoded`, which is why no lock is needed.
        promise.set_value();
    }).detach();
    owner.ScheduleEveryFrame(kLoadTimer, [this, &owner, work, decoded, loadAll, done = std::move(done)] {
        if (!IsReady(decoded)) return;
        // Puts the pictures into m_files first, so that loadAll finds them there and does not
        // decode them on this thread.
        TakeDecoded(*work);
        loadAll();
        // Copied to the stack because unscheduling may destroy this lambda and its captures. After
        // that call nothing captured may be used.
        const std::function<void()> finish = done;
        owner.Unschedule(kLoadTimer);
        finish();
    });
}

// Only waits. The pictures enter the cache later, when a timer fires or the next load takes
// finished decodings.
void Pictures::FinishDecoding() {
    for (const Pending& pending : m_decoding) pending.done.wait();
}

void Pictures::UnloadSheet(std::string_view sheet) {
    const auto loaded = m_sheets.find(sheet);
    if (loaded == m_sheets.end()) return;
    const std::string picture = std::move(loaded->second.picture);
    // Erased before ForgetPicture, which keeps a picture that any sheet in the map still names and
    // would otherwise find this one.
    m_sheets.erase(loaded);
    ForgetPicture(picture);
}

Frame* Pictures::FindFrame(std::string_view name) const {
    Frame* frame = Lookup(name);
    if (!frame && !IsLost(name)) ReportBadResource("frame", name);
    return frame;
}

// With prefix "run_", numbers 8 to 10 and two digits it asks for run_08.png, run_09.png and
// run_10.png. Missing frames are skipped, so a position in the result need not match a number.
std::vector<Ref<Frame>> Pictures::NumberedFrames(std::string_view prefix, int first, int last, std::string_view suffix,
                                                 int digits) const {
    std::vector<Ref<Frame>> frames;
    for (int number = first; number <= last; ++number) {
        std::string text = std::to_string(number);
        while (std::ssize(text) < digits) text.insert(text.begin(), '0');
        if (Frame* frame = FindFrame(std::string(prefix).append(text).append(suffix))) frames.emplace_back(frame);
    }
    return frames;
}

// A decoding on another thread may have made it, or failed at it, since it was last looked for.
Frame* Pictures::LoadFile(const std::string& name) {
    TakeFinishedDecodings();
    if (const auto loaded = m_files.find(name); loaded != m_files.end()) return loaded->second;
    if (m_undecodable.contains(name)) return nullptr;
    const std::optional<std::string> bytes = FilePaths::Shared().Read(name);
    // Unlike a failed decoding, a missing file is not remembered: the next call looks for it
    // again.
    if (!bytes) {
        ReportBadResource("picture", name);
        return nullptr;
    }
    const Ref<Image> image = Image::FromBytes(*bytes);
    if (!image) {
        ReportUndecodable(name);
        return nullptr;
    }
    return m_files[name] = new Frame(image, name);
}

Frame* Pictures::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    // Frames of sheets come first, so a frame hides a picture file of the same name.
    if (Frame* frame = Lookup(name)) return frame;
    // Of the names that a damaged sheet may hold, only that of a file is looked for.
    if (m_lostFrames.contains(name) || (IsLost(name) && FilePaths::Shared().Find(name).empty())) return nullptr;
    return LoadFile(name);
}

// Of a sheet with ten frames, three of them shown, it keeps the three and marks the sheet
// incomplete, so that the next LoadSheet cuts the other seven again. Emptied sheets leave the map
// before their pictures are forgotten, since ForgetPicture asks which sheets remain.
void Pictures::DropUnusedFrames() {
    const auto unused = [](const auto& entry) { return entry.second->RefCount() == 1; };
    std::vector<std::string> forgotten;
    for (auto& [name, sheet] : m_sheets) {
        if (std::erase_if(sheet.frames, unused) > 0) sheet.complete = false;
        if (sheet.frames.empty()) forgotten.push_back(sheet.picture);
    }
    std::erase_if(m_sheets, [](const auto& entry) { return entry.second.frames.empty(); });
    for (const std::string& picture : forgotten) ForgetPicture(picture);
}

void Pictures::DropUnusedImages() {
    std::erase_if(m_files, [](const auto& entry) {
        // The first count tells that nobody holds the picture as a whole, the second that no frame
        // cut from it still shares its pixels.
        return entry.second->RefCount() == 1 && entry.second->GetImage().RefCount() == 1;
    });
    // The allocator would keep the megabytes of every sheet that it has ever held.
    malloc_trim(0);
}

// Forgets the failures too, so damaged files are tried and reported afresh. Dropping m_decoding
// stops no thread: each holds its own share of the work, and so does a timer still waiting for it.
void Pictures::Clear() {
    m_sheets.clear();
    m_files.clear();
    m_undecodable.clear();
    m_lostFrames.clear();
    m_damagedSheets.clear();
    m_decoding.clear();
}

void Pictures::TakeFinishedDecodings() {
    // TakeDecoded must not touch m_decoding, which is being filtered while it runs.
    std::erase_if(m_decoding, [this](const Pending& pending) {
        if (!IsReady(pending.done)) return false;
        TakeDecoded(*pending.work);
        return true;
    });
}

void Pictures::TakeDecoded(Decoding& work) {
    // The timer and TakeFinishedDecodings may both arrive with the same work; the second finds the
    // flag set and does nothing.
    if (std::exchange(work.taken, true)) return;
    for (std::size_t index = 0; index < work.names.size(); ++index) {
        const std::string& name = work.names[index];
        // The thread adds one result for each picture, in order and empty on failure, so the same
        // index fits both lists.
        if (auto& pixels = work.decoded[index]; !pixels) {
            ReportUndecodable(name);
        } else if (!m_files.contains(name)) {
            // Reached only if the name is not cached yet: a picture loaded meanwhile, or listed
            // twice by sheets that share it, keeps its first frame.
            m_files[name] = new Frame(new Image(std::move(*pixels)), name);
        }
    }
}

void Pictures::ReportUndecodable(const std::string& picture) {
    m_undecodable.insert(picture);
    ReportBadResource("picture", picture);
}

void Pictures::ForgetPicture(const std::string& picture) {
    const auto file = m_files.find(picture);
    // A count above one means that someone outside the cache holds the whole picture.
    if (file == m_files.end() || file->second->RefCount() > 1) return;
    if (std::ranges::any_of(m_sheets, [&](const auto& entry) { return entry.second.picture == picture; })) return;
    m_files.erase(file);
}

Frame* Pictures::Lookup(std::string_view name) const {
    // Sheets are searched in the order of their names, so if two hold a frame of the same name,
    // the sheet that sorts first wins.
    for (const auto& [sheetName, sheet] : m_sheets) {
        if (const auto found = sheet.frames.find(name); found != sheet.frames.end()) return found->second;
    }
    return nullptr;
}

}  // namespace engine
