/*
 * Gives a layer its records, settings, scene and size in one call, and lets it raise events on the
 * scene it was given.
 */
#include "ui/base/base_layer.h"

#include "game/hub/net_manager.h"
#include "game/settings/user_default.h"
#include "platform/engine/app/director.h"
#include "ui/base/base_scene.h"

bool BaseLayer::init(BaseScene* scene) {
    IGameLogic* logic = VADNetManager::sharedNetManager();
    VADUserDefault* settings = VADUserDefault::sharedUserDefault();
    // The null test comes first because InitDataVister takes the logic by reference. No member of
    // this class is set before every check has passed.
    if (!logic || !settings || !InitDataVister(*logic)) return false;

    m_logic = logic;
    m_settings = settings;
    m_scene = scene;
    m_winSize = engine::Director::Shared().DesignSize();
    SetSize(m_winSize);
    return true;
}

bool BaseLayer::init(BaseScene* scene, int sceneTag) {
    if (!init(scene)) return false;
    m_sceneTag = sceneTag;
    return true;
}

void BaseLayer::RaiseLayerEvent(LayerEvent event, unsigned parameter) {
    if (m_scene) m_scene->OnLayerEvent(event, parameter);
}
