/*
 * Builds the pull-down list afresh from the saved accounts each time it opens or an account is
 * deleted, and empties it when it closes. Rebuild is the one place that does this, and it also
 * turns the arrow and gives or takes the form's keyboard areas. Rows know their account only by
 * index, so a change to the accounts has to be followed by a rebuild. Whether the list is open is
 * read from the container's visibility, not from a flag.
 */
#include "ui/shell/login/account_list.h"

#include "ui/base/click_sound.h"
#include "ui/shell/login/number_label.h"

namespace {

constexpr engine::Rect kListBox{309, 9, 521, 341};
constexpr engine::Size kRowSize{521, 75};
constexpr float kRowPitch = 74;
constexpr float kRowMiddle = kRowSize.height / 2;
constexpr engine::Point kTopEdgePosition{0, 71};
constexpr engine::Point kBottomEdgePosition{0, -18};
constexpr engine::Point kSwitchPosition{20, kRowMiddle};
constexpr engine::Point kNumberPosition{100, kRowMiddle - 8};
constexpr engine::Point kDeleteButtonPosition{kRowSize.width - 8, kRowMiddle};
constexpr float kOpenRotation = 180;

constexpr const char* kSwitchOff = "Login_del.png";
constexpr const char* kSwitchOn = "Login_del_select.png";

void AddEdge(engine::Node& row, const char* picture, engine::Point position) {
    row.AddNew<engine::Sprite>(picture)->PlaceAt(position, engine::kBottomLeft);
}

}  // namespace

std::unique_ptr<AccountList> AccountList::Bind(const engine::Layout& layout, SavedAccounts& saved, LoginForm& form) {
    engine::Node* container = layout.Find<engine::Panel>("login_pulldown_container");
    engine::Node* pullDown = layout.Find<engine::Button>("login_pulldown");
    return std::unique_ptr<AccountList>(container && pullDown ? new AccountList(*container, *pullDown, saved, form)
                                                              : nullptr);
}

AccountList::AccountList(engine::Node& container, engine::Node& pullDown, SavedAccounts& saved, LoginForm& form)
    : m_saved(saved), m_form(form), m_container(container), m_pullDown(pullDown) {
    // Both nodes keep a handler that points to this object, so it must live as long as they can be
    // tapped.
    m_pullDown.Taps().release = m_container.Taps().release = [this] { ShowListView(); };
}

void AccountList::ShowListView() {
    PlayClickSound();
    Rebuild(!IsOpen());
}

void AccountList::Rebuild(bool open) {
    // With no accounts left a request to open becomes a close, which is how deleting the last one
    // shuts the list.
    open = open && !m_saved.Entries().empty();
    m_container.RemoveAllChildren();
    // The controls belong to the rows just removed, so their pointers must go with them.
    m_deleteControls.clear();
    m_container.SetVisible(open);
    m_pullDown.SetRotation(open ? kOpenRotation : 0);
    // The keyboard areas are taken away while the list is open, and come back when it closes.
    m_form.ShowUserKeyBoard(!open);
    if (!open) return;

    // The gap is 74 - 75 = -1, so neighbouring rows overlap by one unit.
    auto* list = m_container.AddNew<engine::ListView>(kListBox.GetSize(), kRowPitch - kRowSize.height);
    list->SetPosition(kListBox.Origin());
    for (size_t index = 0; index < m_saved.Entries().size(); ++index) list->AddRow(MakeRow(index));

    // Room for the edge that hangs below the last row, so that a full list scrolls far enough to show it.
    auto* foot = engine::Make<engine::Node>();
    // 75 - 74 + 18 = 19: one unit is lost to the overlap with the last row, and 18 remain for the
    // edge.
    foot->SetSize({kRowSize.width, kRowSize.height - kRowPitch - kBottomEdgePosition.y});
    list->AddRow(foot);
}

engine::Node* AccountList::MakeRow(size_t index) {
    auto* row = engine::Make<engine::NineSlice>("Login_pulldown_bg.png", kRowSize);
    row->SetTag(kFirstRowTag + static_cast<int>(index));
    row->Taps().release = [this, index] { SelectUser(index); };

    // A single account is both first and last, so its row gets the top and the bottom edge.
    if (index == 0) AddEdge(*row, "Login_pulldown_top.png", kTopEdgePosition);
    if (index + 1 == m_saved.Entries().size()) {
        AddEdge(*row, "Login_pulldown_btm.png", kBottomEdgePosition);
    } else {
        AddEdge(*row, "Login_pulldown_line.png", {});
    }
    AddNumberLabel(*row, m_saved.Entries()[index].account, kNumberPosition);
    AddDeleteControls(*row, index);
    return row;
}

void AccountList::AddDeleteControls(engine::Node& row, size_t index) {
    auto* icon = row.AddNew<engine::Sprite>(kSwitchOff);
    icon->PlaceAt(kSwitchPosition, engine::kMiddleLeft);
    icon->Taps().release = [this, index] { DeleteSwitch(index); };

    auto* button = row.AddNew<engine::Button>(engine::ButtonPictures{"Login_del_btn.png", "Login_del_btn_sel.png"},
                                              [this, index] { DeleteItem(index); });
    button->PlaceAt(kDeleteButtonPosition, engine::kMiddleRight);
    button->SetVisible(false);
    // Rows are made in index order, which keeps this vector's positions equal to the row indices
    // that DeleteSwitch uses.
    m_deleteControls.push_back({icon, button});
}

void AccountList::SelectUser(size_t index) {
    // The index is checked only after loading, against the entries as they are then.
    m_saved.Load();
    if (index < m_saved.Entries().size()) m_form.Fill(m_saved.Entries()[index]);
    Rebuild(false);
}

void AccountList::DeleteSwitch(size_t index) {
    for (size_t row = 0; row < m_deleteControls.size(); ++row) {
        const auto [icon, button] = m_deleteControls[row];
        // At most one delete button shows at a time. With row 1 switched on, a tap on row 2 turns
        // 1 off and 2 on; a second tap on row 2 turns it off too.
        const bool on = row == index && !button->IsVisible();
        icon->SetPicture(on ? kSwitchOn : kSwitchOff);
        button->SetVisible(on);
    }
}

void AccountList::DeleteItem(size_t index) {
    if (index >= m_saved.Entries().size()) return;
    // Compared before the removal, after which the index would mean another account. Clearing the
    // fields keeps the deleted account from staying in the form.
    if (m_saved.Entries()[index].account == m_form.Entered().account) {
        m_form.SetAccount("");
        m_form.SetPassword("");
    }
    m_saved.Remove(index);
    Rebuild(true);
}
