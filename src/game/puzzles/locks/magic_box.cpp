/*
 * Runs a grid of picture blocks in which a column button rolls its column down one cell and a row
 * button rolls its row one cell to the left; the block that leaves comes back at the other end.
 * OnCreate copies the described blocks into _blocks, which holds the order from then on, and gives
 * each an image. A roll slides the images first, then reorders _blocks, snaps the images to their
 * cells and compares the code row with the password. _isPlaying lets only one roll run at a time.
 */
#include "game/puzzles/locks/magic_box.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/boot/main_game.h"
#include "game/core/game_util.h"
#include "game/core/log.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/puzzles/kit/navigation_keys.h"
#include "game/ui/navigation/nav_ani_button.h"
#include "game/ui/navigation/ui_navigation.h"

namespace game {

namespace {

/// How fast a roll runs, for how long, and how far past its cell it slides before it snaps back.
constexpr float kSpeed = 3.3333333f;
// Has to stay the inverse of kSpeed: 3.3333333 * 0.3 is 1, so the shares Slide takes per frame add
// up to one whole step.
constexpr float kMoveTime = 0.3f;
constexpr float kOvershoot = 1.1f;
constexpr float kSnapTime = 0.1f;
constexpr int kUiLayer = 5;

}  // namespace

void MagicBox::Data::Describe(engine::Type<Data>& type) {
    type.Field("_sprite", &Data::_sprite).Field("_id", &Data::_id);
}

void MagicBox::Describe(engine::Type<MagicBox>& type) {
    type.Base<LittleGamePanel>()
        .Field("_datas", &MagicBox::_datas)
        .Field("_id", &MagicBox::_id)
        .Field("_password", &MagicBox::_password)
        .Field("_parent", &MagicBox::_parent)
        .Field("_startPos", &MagicBox::_startPos)
        .Field("_gridSize", &MagicBox::_gridSize)
        .Field("_space", &MagicBox::_space)
        .Field("_moveSound_V", &MagicBox::_moveSound_V)
        .Field("_moveSound_H", &MagicBox::_moveSound_H)
        .Field("_hBtn1", &MagicBox::_hBtn1)
        .Field("_hBtn2", &MagicBox::_hBtn2)
        .Field("_hBtn3", &MagicBox::_hBtn3)
        .Field("_vBtn1", &MagicBox::_vBtn1)
        .Field("_vBtn2", &MagicBox::_vBtn2)
        .Field("_vBtn3", &MagicBox::_vBtn3)
        .Field("_vBtn4", &MagicBox::_vBtn4)
        .Method("Add", &MagicBox::Add)
        .Method("RefreshView", &MagicBox::RefreshView)
        .Check(&MagicBox::FindMistakes);
}

void MagicBox::Add() {
    _datas.push_back(Data{._id = _id});
    ++_id;
}

void MagicBox::OnCreate() {
    LittleGamePanel::OnCreate();
    _navigation = Owner().GetComponent<UINavigation>();
    // Blocks beyond the number of cells are ignored here, though FindMistakes reports them. The
    // early return also leaves the buttons unconnected, so they start no roll on a grid without
    // images.
    if (_datas.size() < static_cast<std::size_t>(kColumns * kRows) || !_parent) {
        Log::Error(fmt::format("a magic box needs {} blocks and a parent for their images",
                               kColumns * kRows),
                   this);
        return;
    }
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            Data& block = Block(column, row);
            // _datas runs row by row: with four columns, column 1 of row 2 takes entry 2 * 4 + 1 =
            // 9. The block is a copy, so rolls leave _datas as it was.
            block = _datas[static_cast<std::size_t>(row * kColumns + column)];
            engine::RectTransform& image = CreateObject(block);
            image.SetAnchoredPosition(CellPosition(column, row));
            block.Instance = image;
        }
    }
    const std::array rows{_hBtn1, _hBtn2, _hBtn3};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]) {
            // Rows count from 0, so the three buttons turn rows 1 to 3 and row 0 has none. The
            // column buttons below start at column 0.
            const int row = static_cast<int>(i) + 1;
            rows[i]->OnClickEvt.Connect(*this, [this, row] { StartRoutine(HorizontalRoll(row)); });
        }
    }
    const std::array columns{_vBtn1, _vBtn2, _vBtn3, _vBtn4};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i]) {
            const int column = static_cast<int>(i);
            columns[i]->OnClickEvt.Connect(*this,
                                           [this, column] { StartRoutine(VerticalRoll(column)); });
        }
    }
}

void MagicBox::OnLoaded() {
    LittleGamePanel::OnLoaded();
    RouteKeys(*this, _navigation,
              {.move = NavigationKeys::MoveFocus::Direction,
               .trigger = NavigationKeys::Select::Direct,
               .tab = true});
}

engine::RectTransform& MagicBox::CreateObject(const Data& data) {
    engine::SceneObject& object = engine::CreateObject(std::to_string(data._id), _parent);
    object.SetLayer(kUiLayer);
    engine::RectTransform& rect = engine::RectTransform::Of(object);
    object.GetTransform().SetLocalScale(engine::Vec2{1.0f, 1.0f});
    object.GetTransform().SetLocalPosition(engine::Vec2{0.0f, 0.0f});
    auto& image = object.AddComponent<engine::UiImage>();
    image.SetSprite(data._sprite);
    image.SetNativeSize();
    return rect;
}

// With start (0, 0), size (100, -100) and space (10, -10), column 2 of row 1 lies at (220, -110).
// The y parts are negative because rows run downwards.
engine::Vec2 MagicBox::CellPosition(int column, int row) const {
    const engine::Vec2 cell{static_cast<float>(column), static_cast<float>(row)};
    return _startPos + _gridSize * cell + _space * cell;
}

MagicBox::Data& MagicBox::Block(int column, int row) {
    return _blocks[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

int MagicBox::BlockAt(int column, int row) const {
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows) {
        return 0;
    }
    return _blocks[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)]._id;
}

void MagicBox::RefreshView() {
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            if (const auto& image = Block(column, row).Instance) {
                // A snap still running would pull the image away again after it is placed.
                engine::KillTweens(*image);
                image->SetAnchoredPosition(CellPosition(column, row));
            }
        }
    }
}

// Marks the box as busy and returns the guard that undoes this when the roll's coroutine ends or
// is destroyed. A roll that reaches its end clears _isPlaying itself, so a flag still set tells
// the guard that the roll was cut off. Rolls reorder _blocks without waiting in between, so it is
// then whole, in its old or new order, and RefreshView places the images to match.
engine::ScopeExit MagicBox::BeginMove() {
    _isPlaying = true;
    // Only the player's close waits for the move: success closes the box in the middle of one.
    DisableClose(*this);
    return engine::ScopeExit([box = engine::Ref<MagicBox>(*this)] {
        if (!box) {
            return;
        }
        box->EnableClose(*box);
        if (box->_isPlaying) {
            // The move died before its end, as it does when its box is hidden: a box shown again
            // must take moves.
            box->_isPlaying = false;
            // Still set only if a row roll stopped before its spare image went into _blocks.
            if (box->_spare) {
                engine::Destroy(box->_spare->Owner());
            }
            box->RefreshView();
        }
    });
}

engine::Routine MagicBox::VerticalRoll(int x) {
    if (_isPlaying) {
        co_return;
    }
    const engine::ScopeExit move = BeginMove();
    GameUtil::PlaySoundInstance(_moveSound_V);
    std::vector<engine::Ref<engine::RectTransform>> column;
    for (int row = 0; row < kRows; ++row) {
        column.push_back(Block(x, row).Instance);
    }
    // Has to start before Slide is awaited, since it watches the bottom image while the slide
    // moves it.
    StartRoutine(WatchWrap(column.back()));
    co_await Slide(column, {0.0f, _gridSize.y * kOvershoot + _space.y});

    auto& blocks = _blocks[static_cast<std::size_t>(x)];
    // Over reverse iterators this moves the last block to the front: a, b, c becomes c, a, b, as
    // the wrapped image shows. It comes before SnapAll, which sends each image to the cell its
    // block has in _blocks.
    std::rotate(blocks.rbegin(), blocks.rbegin() + 1, blocks.rend());
    co_await SnapAll();
    co_await CheckSuccess();
    _isPlaying = false;
}

engine::Routine MagicBox::HorizontalRoll(int y) {
    if (_isPlaying) {
        co_return;
    }
    const engine::ScopeExit move = BeginMove();
    GameUtil::PlaySoundInstance(_moveSound_H);
    // A second image of the first block waits one cell to the right of the row and slides into the
    // last column while the original leaves on the left.
    engine::RectTransform& spare = CreateObject(Block(0, y));
    spare.SetAnchoredPosition(Block(kColumns - 1, y).Instance->AnchoredPosition() +
                              engine::Vec2{_gridSize.x + _space.x, 0.0f});
    _spare = spare;
    std::vector<engine::Ref<engine::RectTransform>> row;
    for (int column = 0; column < kColumns; ++column) {
        row.push_back(Block(column, y).Instance);
    }
    row.push_back(_spare);
    co_await Slide(row, {-(_gridSize.x * kOvershoot + _space.x), 0.0f});

    // Shifts the row left: ids 1, 2, 3, 4 become 2, 3, 4, 1. The first block and its image are
    // saved beforehand because the loop overwrites them.
    const engine::Ref<engine::RectTransform> first = Block(0, y).Instance;
    Data wrapped = Block(0, y);
    for (int column = 0; column + 1 < kColumns; ++column) {
        Block(column, y) = Block(column + 1, y);
    }
    // The image belongs to the grid from here on. Emptying _spare keeps the guard from destroying
    // it if the snap is cut off.
    wrapped.Instance = std::exchange(_spare, nullptr);
    Block(kColumns - 1, y) = wrapped;
    if (first) {
        engine::Destroy(first->Owner());
    }
    co_await SnapAll();
    co_await CheckSuccess();
    _isPlaying = false;
}

// Carries the bottom image to the top once it reaches kWrapY. The jump is a full column height and
// keeps the distance already slid: with five rows and a step of -100, an image at y -250 lands at
// 250 and slides on down.
engine::Routine MagicBox::WatchWrap(engine::Ref<engine::RectTransform> bottom) {
    while (bottom) {
        if (bottom->AnchoredPosition().y <= kWrapY) {
            const float fiveCells = -static_cast<float>(kRows) * (_gridSize.y + _space.y);
            bottom->SetAnchoredPosition(bottom->AnchoredPosition() + engine::Vec2{0.0f, fiveCells});
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine MagicBox::Slide(std::vector<engine::Ref<engine::RectTransform>> images,
                                engine::Vec2 step) {
    // The step is what the whole slide covers; each frame takes its share of the pause-aware
    // time, so a paused game holds the blocks where they are.
    for (float elapsed = 0.0f; elapsed < kMoveTime;) {
        co_await engine::NextFrame();
        const float delta = MainGame::DeltaTime();
        elapsed += delta;
        for (const engine::Ref<engine::RectTransform>& image : images) {
            if (image) {
                image->SetAnchoredPosition(image->AnchoredPosition() + step * (kSpeed * delta));
            }
        }
    }
}

// With a size of 100 and a gap of 10, a slide covers 120 while cells are 110 apart, so the moved
// images come back by 10. The others are tweened to where they already stand.
engine::Routine MagicBox::SnapAll() {
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const engine::Ref<engine::RectTransform> image = Block(column, row).Instance;
            if (!image) {
                continue;
            }
            engine::RectTransform& rect = *image;
            engine::Tween(
                rect, [&rect] { return rect.AnchoredPosition(); },
                [&rect](engine::Vec2 position) { rect.SetAnchoredPosition(position); },
                CellPosition(column, row), {.seconds = kSnapTime});
        }
    }
    co_await engine::WaitSeconds(kSnapTime);
}

// Compares block ids along the code row and stops at the first difference. A password shorter than
// the row never matches, and entries past the last column are not looked at. The roll awaits this
// check, so the box stays busy while the success animation plays.
engine::Routine MagicBox::CheckSuccess() {
    for (int column = 0; column < kColumns; ++column) {
        const auto index = static_cast<std::size_t>(column);
        if (index >= _password.size() || BlockAt(column, kCodeRow) != _password[index]) {
            co_return;
        }
    }
    co_await PlayStateSync(Owner().GetComponent<engine::Animator>(), "success");
    Log::Info("成功!", this);
    EndPuzzle(*this, kEnding);
}

std::vector<std::string> MagicBox::FindMistakes() const {
    std::vector<std::string> mistakes;
    const auto blocks = static_cast<std::size_t>(kColumns * kRows);
    if (_datas.size() != blocks) {
        mistakes.push_back(fmt::format("needs {} blocks, has {}", blocks, _datas.size()));
    }
    if (_password.size() != static_cast<std::size_t>(kColumns)) {
        mistakes.push_back(
            fmt::format("_password needs {} block ids, has {}", kColumns, _password.size()));
    }
    for (const int id : _password) {
        if (std::ranges::none_of(_datas, [id](const Data& data) { return data._id == id; })) {
            mistakes.push_back(fmt::format("_password names block {}, which the box lacks", id));
        }
    }
    if (!_parent) {
        mistakes.push_back("_parent is not set");
    }
    const std::array buttons{_hBtn1, _hBtn2, _hBtn3, _vBtn1, _vBtn2, _vBtn3, _vBtn4};
    // The names are looked up by the index of the button, so both lists must keep the same order.
    constexpr std::array kNames{"_hBtn1", "_hBtn2", "_hBtn3", "_vBtn1",
                                "_vBtn2", "_vBtn3", "_vBtn4"};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) {
            mistakes.push_back(fmt::format("{} is not set", kNames[i]));
        }
    }
    const float step = _gridSize.y + _space.y;
    const float bottom = _startPos.y + step * static_cast<float>(kRows - 1);
    // Makes sure that WatchWrap acts during a slide and not before it. With start 200, step -100
    // and five rows, the bottom row is at -200 and the cell below it at -300, so kWrapY must lie
    // below -200 but not below -300.
    if (step >= 0.0f || bottom <= kWrapY || bottom + step > kWrapY) {
        mistakes.push_back(
            fmt::format("rows must run downwards with y {} between the bottom row and the cell "
                        "below it",
                        kWrapY));
    }
    return mistakes;
}

}  // namespace game
