// The factory through which the application and the user manager create and release modules.
#pragma once

#include <map>
#include <string>

#include "hall/api/modules/module_impl.h"
#include "hall/runtime/modules/game_logger.h"

namespace LxGame {

// Names the library that each module comes from. All of them are linked in, so none is ever loaded.
class CGameFactoryConfiger {
public:
    void LoadFactoryConfig();
    const std::string& GetModuleLibraryName(uint32_t id) const;

private:
    std::map<uint32_t, std::string> m_libraryNames;
    std::string m_defaultLibraryName;
};

// Gives a factory its table of libraries, loaded.
template <class Factory>
class CGameFactoryBase {
public:
    const CGameFactoryConfiger& Configer() const { return m_configer; }

protected:
    CGameFactoryBase() { m_configer.LoadFactoryConfig(); }

private:
    CGameFactoryConfiger m_configer;
};

class CGameFactoryImpl final : public TModuleImpl<IGameFactory, CGameFactoryImpl>,
                               public CGameFactoryBase<CGameFactoryImpl>,
                               public TGameLogger<kGameFactoryModuleId> {
public:
    CGameFactoryImpl();
    ~CGameFactoryImpl() override;

    bool CreateGameModule(uint32_t id, IGameObject*& out) override;
    void ReleaseGameModule(uint32_t id, IGameObject*& object) override;
};

// The module made by the current factory; null when there is no factory or no such module.
IGameObject* CreateThroughFactory(uint32_t id);
// Goes straight to the registry when the factory is already gone.
void ReleaseThroughFactory(uint32_t id, IGameObject* object);

}  // namespace LxGame
