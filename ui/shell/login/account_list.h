// The pull-down list of saved accounts, from which one is chosen or deleted.
#pragma once

#include <memory>
#include <vector>

#include "ui/shell/login/login_form.h"

class AccountList {
public:
    static constexpr int kFirstRowTag = 10;

    // The accounts and the form are borrowed. Null when the login layout lacks the list's container or the button
    // that opens it.
    static std::unique_ptr<AccountList> Bind(const engine::Layout& layout, SavedAccounts& saved, LoginForm& form);

    bool IsOpen() const { return m_container.IsVisible(); }
    // Opens a closed list, unless it is empty, and closes an open one.
    void ShowListView();

private:
    struct DeleteControls {
        engine::Sprite* icon;
        engine::Button* button;
    };

    AccountList(engine::Node& container, engine::Node& pullDown, SavedAccounts& saved, LoginForm& form);

    void Rebuild(bool open);
    engine::Node* MakeRow(size_t index);
    void AddDeleteControls(engine::Node& row, size_t index);

    void SelectUser(size_t index);
    void DeleteSwitch(size_t index);
    void DeleteItem(size_t index);

    SavedAccounts& m_saved;
    LoginForm& m_form;
    engine::Node& m_container;
    engine::Node& m_pullDown;
    std::vector<DeleteControls> m_deleteControls;  // By row.
};
