/*
 * Follows a QR code from item states and grid corners to text, from text to a picture, and from
 * there onto views and a running board. Most pictures are decoded again with ReadQrCodes, so the
 * expectations compare texts and not pixels. The text and picture tests need no scene, the overlay
 * tests build small views, and the last test reads a screenshot of a board as an outside harness
 * would. That one turns on two static switches, which have to be off again before another test
 * runs.
 */
#include <gmock/gmock.h>

#include "client/board/bar/item_info_area.h"
#include "client/board/items/board_item_handler.h"
#include "client/board/qr/coordinate_qr_code_overlay.h"
#include "client/board/qr/item_qr_code_overlay.h"
#include "client/board/qr/qr_code_generator.h"
#include "client/board/qr/qr_code_image.h"
#include "client/board/qr/qr_extensions.h"
#include "engine/scene/geometry.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/items/item_definition.h"
#include "tests/client/board/qr/qr_reader.h"
#include "tests/support/client/board_test.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;
using GameLogic::ItemType;
using GameLogic::ItemVisibility;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// Sets nothing but the key, the one part of a definition that the overlay tests rely on for the
// object's name and the code's text.
GameLogic::ItemDefinition Definition(ItemType type) {
    GameLogic::ItemDefinition definition;
    definition.ConfigKey = type;
    return definition;
}

/// What a test harness reads from a picture of the code, with the quiet zone that the encoder leaves out.
std::vector<std::string> Read(const QImage& texture) {
    // The whole picture is passed as the area on purpose: the overload with a rectangle is the one
    // that adds the white margin.
    return ReadQrCodes(texture, texture.rect());
}

TEST(QrCodeTextTest, ItemsAndCornersAreWrittenAsTheHarnessReadsThem) {
    using QrExtensions::ItemCodeText;
    // The parts are the item's name, its visibility, its interaction state and whether it is in a
    // bubble, with enums and flags as numbers: Visible gives 2, NoInteraction 0 and false 0.
    EXPECT_EQ(ItemCodeText(ItemType::Bottle_01, ItemVisibility::Visible, ItemInteractionState::NoInteraction, false),
              "Bottle_01-2-0-0");
    EXPECT_EQ(
        ItemCodeText(ItemType::Drawer_03, ItemVisibility::PartiallyVisible, ItemInteractionState::CanBeActivated, true),
        "Drawer_03-1-1-1");
    // 29 has no name in the enum, so the number itself stands where the name would be. The text
    // stays readable for item types that the program cannot name.
    EXPECT_EQ(ItemCodeText(static_cast<ItemType>(29), ItemVisibility::HiddenWithVisibleInside,
                           ItemInteractionState::OnCooldown, false),
              "29-3-2-0");

    // These values are exact as floats (the last is -1/512), so all their digits appear, without
    // padding zeros.
    const std::vector<QVector2D> corners{{12.5f, 1800}, {1067.25f, -0.001953125f}};
    EXPECT_EQ(QrExtensions::CoordinateCodeText(corners), "Coords-(12.5,1800),(1067.25,-0.001953125)");
    // At most seven significant digits are written: 123456789 becomes 1.234568E+08 and a third
    // becomes 0.3333333. A harness that parses corners must therefore accept exponents.
    const std::vector<QVector2D> large{{123456789.0f, 1.0f / 3}};
    EXPECT_EQ(QrExtensions::CoordinateCodeText(large), "Coords-(1.234568E+08,0.3333333)");
}

TEST(QrCodeTextTest, ACodeDecodesToItsTextWithRowsAlongX) {
    const TextureQrCode code = TextureQrCode::Encode("Bottle_01-2-0-0");
    // Three pixels to a module give each module a middle pixel, which the +1 below picks, away
    // from the edges to its neighbours.
    const int resolution = 3;
    const QImage texture = code.ToTexture(resolution);
    ASSERT_EQ(texture.width(), code.ModuleCount() * resolution);
    ASSERT_EQ(texture.height(), texture.width());
    // The module of row 0 and the last column lies at x 0, at the top of the picture (y up in the texture).
    const int last = code.ModuleCount() - 1;
    // Rows run along x and columns run upwards, while QImage counts y downwards, hence last -
    // column. Module (0, last) is looked up at pixel (1, 1), and module (4, 9) at x = 4 * 3 + 1 =
    // 13.
    for (const auto& [row, column] : {std::pair(0, last), std::pair(last, 0), std::pair(4, 9)}) {
        const QRgb pixel = texture.pixel(row * resolution + 1, (last - column) * resolution + 1);
        EXPECT_EQ(pixel == QColor(Qt::black).rgba(), code.IsDark(row, column)) << row << "," << column;
    }
    EXPECT_THAT(Read(texture), ElementsAre("Bottle_01-2-0-0"));
    EXPECT_EQ(TextureQrCode::GetBlock(2, 3, Qt::red), std::vector<QColor>(6, Qt::red));
}

// Pictures are kept by text alone. The second call asks for 2 pixels to a module but gets the very
// object made with 5, so whoever asks first for a text settles its resolution.
TEST(QrCodeTextTest, TheSameTextGivesTheSamePictureWhateverTheResolution) {
    const auto first = QrCodeGenerator::GenerateQrCode("Coords-(1,2),(3,4)", 5);
    const auto again = QrCodeGenerator::GenerateQrCode("Coords-(1,2),(3,4)", 2);
    EXPECT_EQ(first.get(), again.get());
    EXPECT_EQ(first->width(), TextureQrCode::Encode("Coords-(1,2),(3,4)").ModuleCount() * 5);
}

using QrOverlayTest = ViewTest;

// A second AddTo on the same view reuses the component and replaces its picture, but the object
// keeps the name it got from the first item. The code then reads Drawer_02 while the object is
// still called OverlayBottle_01, so the name does not tell which item is shown.
TEST_F(QrOverlayTest, AnOverlayAddedTwiceIsOneObjectWithTheNewerContent) {
    QQuickItem* view = Make("Item { width: 100; height: 100 }");
    const auto bottle = Definition(ItemType::Bottle_01);
    const auto drawer = Definition(ItemType::Drawer_02);

    ItemQrCodeOverlay* first =
        ItemQrCodeOverlay::AddTo(view, bottle, ItemVisibility::Visible, ItemInteractionState::NoInteraction, false);
    ItemQrCodeOverlay* second = ItemQrCodeOverlay::AddTo(view, drawer, ItemVisibility::PartiallyVisible,
                                                         ItemInteractionState::CanBeActivated, true);
    EXPECT_EQ(first, second);
    ASSERT_EQ(ChildCount(view), 1);
    EXPECT_EQ(NameOf(ChildAt(view, 0)), "OverlayBottle_01");
    EXPECT_THAT(Read(*second->imageComponent().Texture()), ElementsAre("Drawer_02-1-1-1"));
}

TEST_F(QrOverlayTest, RemovingTakesOnlyTheOverlayOfItsClass) {
    QQuickItem* bar = Make("Item { width: 400; height: 200; Item { objectName: \"Icon\"; width: 100; height: 100 } }");
    QQuickItem* icon = Find("Icon");
    // Removing from a view that has no overlay must do nothing. The frame stepped afterwards gives
    // a deferred removal time to show, and the icon must still be the bar's one child.
    CoordinateQrCodeOverlay::RemoveFrom(bar);
    ItemQrCodeOverlay::RemoveFrom(bar);
    Step();
    EXPECT_EQ(ChildCount(bar), 1);

    // The item's overlay sits on the icon, one level below the bar, and the coordinates' overlay
    // on the bar itself. A removal that searched the bar's descendants for either kind would take
    // the wrong one.
    ItemQrCodeOverlay::AddTo(icon, Definition(ItemType::Bottle_02), ItemVisibility::Visible,
                             ItemInteractionState::NoInteraction, false);
    const std::vector<QVector2D> corners{{0, 1}, {2, 3}};
    CoordinateQrCodeOverlay* coordinates = CoordinateQrCodeOverlay::AddTo(bar, corners);
    // The overlay is a square of the bar's height, 200, and not of its width, 400. Adding it again
    // must restore that size after it was changed to 50, besides returning the same component.
    EXPECT_EQ(SizeOf(coordinates->Object()), Vector2(200, 200));
    coordinates->Object()->setSize({50, 50});
    EXPECT_EQ(CoordinateQrCodeOverlay::AddTo(bar, corners), coordinates);
    EXPECT_EQ(SizeOf(coordinates->Object()), Vector2(200, 200));
    // Being the last child puts the overlay above its siblings, as Qt Quick paints later siblings
    // on top when their z is equal.
    EXPECT_EQ(ChildAt(bar, ChildCount(bar) - 1), coordinates->Object());

    CoordinateQrCodeOverlay::RemoveFrom(bar);
    Step();
    EXPECT_EQ(GetComponentInChildren<CoordinateQrCodeOverlay>(bar), nullptr);
    EXPECT_NE(GetComponentInChildren<ItemQrCodeOverlay>(bar), nullptr);
}

// Resets the static switches in the destructor, because a failed ASSERT leaves the test body
// before its last lines and the codes would then show up in later tests.
class BoardQrTest : public BoardTest {
protected:
    ~BoardQrTest() override {
        BoardItemHandler::SetDebugInitializeQrImage(false);
        ItemInfoArea::SetQrCodeEnabled(false);
    }
};

TEST_F(BoardQrTest, AHarnessReadsTheItemsAndTheCornersOfARunningBoard) {
    StartOnBoard({{{0, 0}, ItemType::Wood_01},
                  {{3, 2}, ItemType::Tools_02, ItemVisibility::PartiallyVisible},
                  {{6, 8}, ItemType::GardenGloves_02, ItemVisibility::Visible, true}});
    // The switches are turned on after the board has started, so items already on it must get
    // their codes as well, within the half second that follows.
    BoardItemHandler::SetDebugInitializeQrImage(true);
    ItemInfoArea::SetQrCodeEnabled(true);
    Advance(0.5);
    const QImage screen = Screenshot("board_qr_codes");
    // The scene is 1080 units wide whatever the size of the picture; a screenshot 540 pixels wide
    // would give 0.5 pixels to a unit.
    const double pixelsPerUnit = screen.width() / 1080.0;

    // The bar's code gives the corners of the grid, from which a harness finds every cell.
    std::vector<std::string> barCodes = ReadQrCodes(screen);
    // A pass over the whole screen may also find codes of items, in the decoder's order, so the
    // bar's code is picked by its prefix and the others are ignored.
    const auto coords =
        std::ranges::find_if(barCodes, [](const std::string& text) { return text.starts_with("Coords-"); });
    ASSERT_NE(coords, barCodes.end()) << testing::PrintToString(barCodes);
    const BoardGeometry grid = Controller().ScreenGeometry();
    const std::array corners{grid.TopLeft, grid.BottomRight};
    EXPECT_EQ(*coords, QrExtensions::CoordinateCodeText(corners));

    // The expected texts come from the items in the board's model, so the codes are compared with
    // the state after the board has run, not with the values it was set up with.
    std::vector<std::string> expected;
    std::vector<std::string> read;
    for (const GameLogic::Coordinate cell : {Coordinate{0, 0}, Coordinate{3, 2}, Coordinate{6, 8}}) {
        const GameLogic::MergeItem& item = *Board().GetItemAtPosition(cell);
        expected.push_back(QrExtensions::ItemCodeText(item.ItemType(), item.GetVisibility(),
                                                      ItemInteractionState::NoInteraction,
                                                      item.Bubble().IsInsideBubble()));
        // A harness knows the cells from the corners alone.
        const Vector2 centre = grid.CenterOf(cell) * pixelsPerUnit;
        const Vector2 size = grid.CellSize() * pixelsPerUnit;
        // Scene y runs upwards and picture y downwards, so the top edge is the height minus the
        // centre minus half a cell: 960 - 300 - 35 = 625 for a centre at 300 and a cell 70 high.
        // The absolute values keep the rectangle valid if a component of the cell size is
        // negative.
        const QRectF cellArea(centre.x() - std::abs(size.x()) / 2,
                              screen.height() - centre.y() - std::abs(size.y()) / 2, std::abs(size.x()),
                              std::abs(size.y()));
        // Rounds outwards to whole pixels, so that no edge of the cell is cut off.
        const QRect area = cellArea.toAlignedRect();
        for (const std::string& text : ReadQrCodes(screen, area)) read.push_back(text);
    }
    // Exactly three texts must come back: a cell without a readable code fails this, and so does a
    // neighbour's code read along with the cell's own.
    EXPECT_THAT(read, UnorderedElementsAreArray(expected));

    // Turning the switches off must also clear the codes already on screen, not just stop new
    // ones.
    BoardItemHandler::SetDebugInitializeQrImage(false);
    ItemInfoArea::SetQrCodeEnabled(false);
    Advance(0.1);
    EXPECT_THAT(ReadQrCodes(Screenshot()), testing::IsEmpty());
}

} // namespace
} // namespace Client
