/*
 * Stores property lists in the writable directory as byte-shifted text and reads them back. Saving
 * turns a container into XML, draws a new key, and writes the key along with the shifted text, so
 * a file can be read without outside data. Loading checks the header, reverses the shift and gives
 * the XML to a fresh XMLParser. Both directions must agree on the field order, the byte order and
 * the way the shift is computed.
 */
#include "game/settings/scrambled_file.h"

#include <algorithm>
#include <random>

#include "common/atomic_file.h"
#include "common/byte_reader.h"
#include "common/byte_writer.h"
#include "game/settings/plist_maker.h"
#include "game/settings/plist_parser.h"
#include "platform/engine/resources/file_paths.h"
#include "platform/log/log.h"

namespace Utils {
namespace {

// A file is the signature, the key, the text's length (32 bits, little-endian) and the shifted text.
constexpr std::string_view kSignature = "kestr.plist.v001";
// The reader takes this many bytes as the signature, so another length would change the file
// layout.
static_assert(kSignature.size() == 16);

struct Key {
    std::uint8_t a = 0;
    std::uint8_t b = 0;
    std::uint8_t c = 0;

    // What is added to every byte of the text, modulo 256.
    int Shift() const { return b - a % c; }
};
// The key is written and read as one record, and padding would move the length and the text behind
// it.
static_assert(sizeof(Key) == 3);

Key DrawKey() {
    std::random_device source;
    // Starting at 1 keeps zero out of c, by which Shift divides. The distribution is over int
    // because the standard does not allow it for byte types.
    std::uniform_int_distribution<int> nonZeroByte(1, UINT8_MAX);
    const auto draw = [&] { return static_cast<std::uint8_t>(nonZeroByte(source)); };
    return {draw(), draw(), draw()};
}

std::string Shifted(std::string_view text, int shift) {
    std::string shifted(text);
    // The cast keeps the low 8 bits, so the opposite shift restores each byte. With a = 200, b =
    // 10 and c = 7 the shift is 10 - 4 = 6: 0xFE becomes 0x04, and -6 turns it back into 0xFE.
    for (char& byte : shifted) byte = static_cast<char>(byte + shift);
    return shifted;
}

constexpr std::string_view kLogTag = "ScrambledFile";

// Without a writable directory the game keeps no files: a bare name would land in the working directory.
std::optional<std::string> PathOf(std::string_view fileName) {
    std::string folder = getDocumentPath();
    if (folder.empty()) return std::nullopt;
    // The name is appended without a separator, so the folder has to end with one.
    return folder.append(fileName);
}

// An empty XML text means that there was no container to save; the file on disk then stays as it
// was.
bool SaveUnlessEmpty(const std::string& xml, std::string_view fileName) {
    return !xml.empty() && saveXmlDataToEncFile(xml, fileName);
}

}  // namespace

std::string getDocumentPath() {
    return engine::FilePaths::Shared().WritablePath();
}

bool saveXmlDataToEncFile(std::string_view text, std::string_view fileName) {
    const Key key = DrawKey();
    common::ByteWriter file(common::ByteOrder::Little);
    file.Text(kSignature).WriteRecord(key).I32(static_cast<std::int32_t>(text.size()));
    file.Text(Shifted(text, key.Shift()));
    const auto path = PathOf(fileName);
    if (!path) return false;
    if (common::WriteFileAtomically(*path, file.View(), common::FileAccess::OwnerOnly)) return true;
    platform::LogError(kLogTag, *path + " could not be saved");
    return false;
}

bool saveDictToEncFile(const engine::Dictionary* dictionary, std::string_view fileName) {
    return SaveUnlessEmpty(XMLMaker::xmlDataWithDictionary(dictionary), fileName);
}

bool saveArrayToEncFile(const engine::Array* array, std::string_view fileName) {
    return SaveUnlessEmpty(XMLMaker::xmlDataWithArray(array), fileName);
}

// Nothing is returned when there is no writable directory, the file cannot be read or its header
// does not fit; an empty stored text is still a result.
std::optional<std::string> createXmlDataFromEncFile(std::string_view fileName) {
    const auto path = PathOf(fileName);
    if (!path) return std::nullopt;
    std::string unread;
    const auto bytes = common::ReadStoredFile(*path, unread);
    if (!unread.empty()) platform::LogError(kLogTag, unread);
    if (!bytes) return std::nullopt;

    common::ByteReader file(*bytes, common::ByteOrder::Little);
    const std::string signature = file.Text(kSignature.size());
    Key key;
    file.ReadRecord(key);
    const std::int32_t length = file.I32();
    // A zero c would make Shift divide by zero, and a negative length cannot be taken.
    if (signature != kSignature || key.c == 0 || length < 0) return std::nullopt;

    const common::ByteView text = file.Take(length);
    if (!file.Ok()) return std::nullopt;
    return Shifted(common::AsText(text), -key.Shift());
}

engine::Ref<engine::Dictionary> loadDictFromEncFile(std::string_view fileName) {
    // A missing or rejected file becomes an empty text and so a null result, the same as for XML
    // without a dictionary.
    return XMLParser().dictionaryWithXmlData(createXmlDataFromEncFile(fileName).value_or(""));
}

engine::Ref<engine::Array> loadArrayFromEncFile(std::string_view fileName) {
    return XMLParser().arrayWithXmlData(createXmlDataFromEncFile(fileName).value_or(""));
}

}  // namespace Utils
