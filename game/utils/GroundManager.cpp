#include "game/utils/GroundManager.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/physics/Body.h"
#include "engine/physics/Compound.h"
#include "engine/physics/Shape.h"
#include "engine/physics/Space.h"
#include "game/PhysicsData.h"
#include "game/proxy/GroundData2.h"
#include "game/proxy/GroundProxy.h"
#include "game/tools/pool/ObjectPool.h"
#include "game/view/Dust.h"

namespace game {

using engine::display::DisplayObject;
using engine::display::Sprite;
using engine::physics::Body;

namespace {
// A block is added when the view passes a quarter block beyond the outermost block's middle,
// and dropped when the view lies a whole block beyond it.
constexpr float ADD_MARGIN = 256, DROP_MARGIN = 1024;
constexpr float GROUND_SCALE_X = 1.01f;
constexpr float GROUND_TOP = 132, FILL_TOP = 140, FILL_HEIGHT = 800;
constexpr double COLUMN_ABOVE = 4000;
constexpr unsigned DUST_POOL_SIZE = 100;

bool hasGround(const std::string& name) { return name != "ground0" && name != "ground1"; }

DisplayObject* spriteOf(Body& body) {
    auto* sprite = body.userData().get<DisplayObject*>("sprite");
    return sprite ? *sprite : nullptr;
}
}  // namespace

GroundManager::GroundManager(const engine::assets::AssetManager& assets, GroundProxy& levels)
    : CAR_HIT(engine::physics::CbType::make()),
      ALL_HIT(engine::physics::CbType::make()),
      WHEELS_HIT(engine::physics::CbType::make()),
      WATER_HIT(engine::physics::CbType::make()),
      assets_(assets),
      levels_(levels) {
    ObjectPool::instance().registerPool<Dust>(DUST_POOL_SIZE);
}

void GroundManager::setup(Sprite& display, engine::physics::Space& space, Sprite& planA,
                          Sprite& planB, Sprite& planB2, Sprite& carPlan) {
    blocks.clear();
    groundData = levels_.scenes.at(sceneId).get();
    groundData->renew();
    display_ = &display;
    space_ = &space;
    planA_ = &planA;
    planB_ = &planB;
    planB2_ = &planB2;
    carPlan_ = &carPlan;
    blocks.push_back(createGroundBlock(0));
}

GroundManager::Block GroundManager::createGroundBlock(int k) {
    // Left of the start the first entry's ground stands again, without its items.
    const GroundBlockDataItem2& entry = groundData->at(k < 0 ? 0 : k);
    Block block;
    block.id = k;
    block.name = "Ground_" + entry.name;
    if (hasGround(entry.name)) {
        block.body = PhysicsData::createBody("ground4");
        block.body->setType(engine::physics::BodyType::Static);
        for (const auto& shape : block.body->shapes()) shape->scale(GROUND_SCALE_X, 1);
        block.body->cbTypes().add(ALL_HIT);
    } else {
        block.body = Body::create(engine::physics::BodyType::Static);
    }
    block.body->setPosition({k * blockSize, BLOCK_Y});
    space_->addBody(block.body);
    if (hasGround(entry.name)) addGround(block, entry.name);
    return block;
}

void GroundManager::addGround(Block& block, const std::string& texture) {
    using engine::display::Image;
    auto picture = assets_.getTexture(texture);
    block.sprite = display_->add<Sprite>();
    block.sprite->setPosition(float(block.body->position().x), float(block.body->position().y));
    block.sprite->setScaleX(GROUND_SCALE_X);
    block.sprite->add<Image>(picture)->setPosition(-blockSize / 2, GROUND_TOP);
    // The block's items are built here, between the ground and its fill below.
    auto* fill = block.sprite->add<Image>(picture);
    fill->setPosition(-blockSize / 2, FILL_TOP);
    fill->setHeight(FILL_HEIGHT);
    block.body->userData().set("sprite", static_cast<DisplayObject*>(block.sprite));
}

void GroundManager::cameraPosition(const engine::render::Rect& view) {
    if (blocks.empty()) return;
    const Block &first = blocks.front(), &last = blocks.back();
    float firstX = float(first.body->position().x), lastX = float(last.body->position().x);
    int firstId = first.id, lastId = last.id;
    // Adding at one end and dropping at the same end exclude each other, so a drop always takes
    // an old end block.
    if (view.right() > lastX + ADD_MARGIN) blocks.push_back(createGroundBlock(lastId + 1));
    if (view.x < firstX - ADD_MARGIN) blocks.push_front(createGroundBlock(firstId - 1));
    if (view.x > firstX + DROP_MARGIN) {
        destroyGroundBlock(blocks.front());
        blocks.pop_front();
    }
    if (view.right() < lastX - DROP_MARGIN) {
        destroyGroundBlock(blocks.back());
        blocks.pop_back();
    }
}
void GroundManager::destroyGroundBlock(Block& block) {
    for (const auto& body : block.staticBodies) destroyBody(*body);
    block.staticBodies.clear();
    const auto& at = block.body->position();
    engine::physics::Aabb column = sampleAABB;
    column.x = at.x - blockSize / 2;
    column.y = at.y - COLUMN_ABOVE;
    for (const auto& body : space_->bodiesInAabb(column))
        if (body->isDynamic()) destroyBody(*body);
    for (DisplayObject* decoration : block.decorations)
        if (auto* parent = decoration->parent()) parent->removeChild(decoration);
    block.decorations.clear();
    destroyBody(*block.body);
}

void GroundManager::destroyBody(Body& body) {
    if (auto* compound = body.compound()) {
        if (compound->space()) space_->removeCompound(compound->shared_from_this());
        return;
    }
    if (body.space()) body.space()->removeBody(body.shared_from_this());
    body.cbTypes().clear();
    body.clearShapes();
    if (DisplayObject* sprite = spriteOf(body)) {
        body.userData().erase("sprite");
        if (auto* parent = sprite->parent()) parent->removeChild(sprite);
    }
}

engine::physics::Vec2 GroundManager::startPosition() const {
    return {groundData->startPos.x - blockSize / 2, groundData->startPos.y};
}

}  // namespace game
