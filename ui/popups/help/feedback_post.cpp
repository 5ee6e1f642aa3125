/*
 * Builds the form post for a player's feedback and leaves the sending to the caller.
 * MakeFeedbackPost gives up when LastAccount finds no saved account. Otherwise it composes a title
 * and a text from the typed words, the game's version and the device name, and EncodeForm joins
 * the fields into the body.
 */
#include "ui/popups/help/feedback_post.h"

#include "common/numbers.h"
#include "common/settings.h"
#include "common/strings.h"
#include "common/url_encoding.h"
#include "common/utf8.h"
#include "game/settings/game_constants.h"
#include "game/settings/scrambled_file.h"
#include "game/settings/utils.h"

namespace help {
namespace {

using common::Format;

constexpr const char* kForumId = "1003";
constexpr size_t kMaxModelBytes = 99;

std::optional<uint32_t> LastAccount() {
    const engine::Ref<engine::Array> accounts = Utils::loadArrayFromEncFile(kSavedAccountsFile);
    // The first entry counts as the latest login. The pointer leads into the array, which the Ref
    // keeps alive until the number has been read.
    const auto* last = accounts ? accounts->At<engine::Dictionary>(0) : nullptr;
    if (!last) return std::nullopt;
    return common::LeadingNumber<uint32_t>(last->GetString(kSavedAccountKey));
}

std::string EncodeForm(std::initializer_list<std::pair<std::string, std::string>> fields) {
    std::string form;
    // Gives json=1&fid=1003 for the first two fields. Only the values are encoded, so a name must
    // not contain characters that need it.
    for (const auto& [name, value] : fields) form += (form.empty() ? "" : "&") + name + "=" + common::URLEncode(value);
    return form;
}

}  // namespace

std::optional<engine::HttpRequest> MakeFeedbackPost(const std::string& typed) {
    const std::optional<uint32_t> account = LastAccount();
    if (!account) return std::nullopt;

    // Only the title takes the model cut short; the platform line and the info field take it whole.
    const std::string device = Utils::getDiviceName();
    // The limit counts bytes, not characters, and the cut is made for UTF-8. Format needs a
    // terminated C string, hence the string of its own.
    const std::string model(common::CutUtf8ToBytes(device, kMaxModelBytes));
    const std::string title = Format("%d_%s_%s", kGameId, model.c_str(), Utils::getGameVersion());
    // The typed words are an argument and not part of the format, so a percent sign in them stays
    // as it is.
    const std::string text =
        Format("Lumo:%u\nContent:\n%s\nGameVersion:%s\nPlatform:%s\nGameID:%d\ngameChannel:%d\n", *account,
               typed.c_str(), Utils::getGameVersion(), device.c_str(), kGameId, Utils::getGameChannel());
    return engine::HttpRequest{.method = engine::HttpMethod::Post,
                               .url = "http://" + common::GetSettings().supportHost + "/cgi-bin/addpost",
                               .body = EncodeForm({{"json", "1"},
                                                   {"fid", kForumId},
                                                   {"moodtag", "0"},
                                                   {"yk", "1"},
                                                   {"title", title},
                                                   {"text", text},
                                                   {"info", device},
                                                   {"lock", "0"}}),
                               .tag = "FeedBack"};
}

}  // namespace help
