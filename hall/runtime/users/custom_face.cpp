/*
 * Decodes a little-endian notice and turns it into the text that describes a user's face. Decoding
 * checks only the lengths; the path is judged against the save directory when the text is loaded.
 * The number after the comma comes from the named file, at the offset the notice gives.
 */
#include "hall/runtime/users/custom_face.h"

#include <filesystem>

#include "common/atomic_file.h"
#include "common/byte_reader.h"
#include "common/strings.h"
#include "hall/api/system_api.h"

namespace LxGame {
namespace {

constexpr size_t kMaxPathLength = 259;

// The path comes from outside, so links and ".." are resolved before it is judged.
std::optional<common::Bytes> ReadUnderSaveDirectory(const std::string& path) {
    std::error_code error;
    const auto directory = std::filesystem::canonical(SystemText(&ISystemAPI::GetSaveFilePath), error);
    if (error) return std::nullopt;
    const std::string file = std::filesystem::canonical(directory / path, error);
    // An absolute path replaces the directory in the join, so the prefix test is needed for it
    // too. The slash keeps "/save" from matching "/saves/a".
    if (error || !file.starts_with(directory.string() + '/')) return std::nullopt;
    return common::ReadWholeFile(file);
}

}  // namespace

std::optional<CustomFaceNotice> CustomFaceNotice::Decode(common::ByteView data) {
    common::ByteReader reader(data, common::ByteOrder::Little);
    CustomFaceNotice notice;
    notice.uin = reader.U32();
    notice.shown = reader.U16() != 0;
    notice.fileOffset = reader.U32();
    notice.value = reader.I32();
    const std::string path = reader.Text(reader.U16());
    if (!reader.Ok() || path.empty() || path.size() > kMaxPathLength) return std::nullopt;
    notice.path = common::FieldText(path);
    return notice;
}

std::optional<std::string> CustomFaceNotice::LoadFaceText() const {
    const auto contents = ReadUnderSaveDirectory(path);
    if (!contents) return std::nullopt;
    // Tested after the read, so a hidden face with an unreadable path still gives nothing instead
    // of an empty text.
    if (!shown) return "";
    common::ByteReader file(*contents, common::ByteOrder::Little);
    file.Skip(fileOffset);
    return common::Format("%s|%d,%d", path.c_str(), value, file.I32());
}

}  // namespace LxGame
