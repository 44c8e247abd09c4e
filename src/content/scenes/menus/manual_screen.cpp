/*
 * Builds the manual: a contents panel at the left, and beside it a book with a paging bar below.
 * The texts come from manualPages(), and each entry becomes a panel with a heading, a picture
 * plate and a body. A plate holds an icon, a painted gesture, a mock-up of the console or a
 * picture of a model. Clicks on chapters and paging buttons go to the controller, which is given
 * the book's viewer; the viewer reports the spread shown back to the paging bar. The book is
 * therefore built before the bar.
 */
#include "content/models/alien.h"
#include "content/models/drone.h"
#include "content/models/shop_models.h"
#include "content/scenes/front_end.h"
#include "content/scenes/menus/menus.h"
#include "content/screens/showroom.h"
#include "content/templates/effects.h"
#include "content/templates/marine_figure.h"
#include "content/texts/manual_pages.h"
#include "content/texts/shop_catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/model.h"
#include "engine/scene/scene.h"
#include "engine/ui/book_viewer.h"
#include "engine/ui/painter.h"
#include "game/base/shop_items.h"
#include "game/frontend/scene_selector_script.h"
#include "game/interface/operations_manual.h"

#include <fmt/format.h>

// The operations manual: a book of short illustrated pages, with its contents at the left.
namespace lw {
namespace {

using Book = ExampleUIController;

// Room for the longest chapter, "Squad management", at full size beside its page number.
constexpr float CONTENTS_WIDTH = 268;
// The bar itself is 4 lower than this, and the book stops 8 above it. With 52 the bar is 48 high,
// the book ends 60 above the bottom, and 12 lie between them.
constexpr float PAGING_HEIGHT = 52;
constexpr float PAGE_MARGIN = 22;
// Counted from the top of the page, where the heading ends at 78. The plate runs from 86 to 300,
// and the body starts 18 below it, at 318.
constexpr float PICTURE_TOP = 86;
constexpr float PICTURE_HEIGHT = 214;
// Leaves 9 units above and below the square picture of a model in a plate 214 high.
constexpr float PICTURE_SIDE = 196;

constexpr Color PAPER = Color::hex(0x0e1a1f);
constexpr Color PAPER_EDGE = Color::hex(0x223a41);
constexpr Color PLATE = Color::hex(0x101d23);

// Keeps the pages from growing much wider than a page is high, on the widest screens, by centring its object in the
// room that its place gives it.
class NarrowedToAPageSize : public Behaviour {
    static constexpr float WIDEST = 1000;
    static constexpr float LEFT = CONTENTS_WIDTH + 16;

    // Places the object at once, without waiting for the first frame.
    void start() override { frame(); }
    // Worked out anew each frame, so that the desk follows a change in the size of its parent.
    void frame() override {
        UiRect& rect = *object().get<UiRect>();
        // In a parent 1684 wide, 284 go to the contents and their gap and 1000 to the book, which
        // leaves 400: 200 on each side. At 1284 or less nothing is spare, and the desk takes all
        // the room that is left.
        const float spare = std::max(0.0f, object().parent()->get<UiRect>()->size().x - LEFT - WIDEST);
        rect.place = Place::fill(LEFT + spare / 2, 0, spare / 2, 0);
    }
};

// A chapter's line in the contents.
struct ContentsEntry {
    const char* title;
    // Only printed beside the title. The jump does not use it, so a change to the order of the
    // pages has to be made here as well as in the book's own jumps.
    int page;
    // The pointers to members let one loop build all the chapters: the button calls this method on
    // the controller, and the controller's field named by highlight receives the chapter's mark.
    void (Book::*jump)();
    Book::Highlight highlight;
};

// In the order of their pages. Two chapters share the menu bar's pages: the bar itself, and the console pages that it
// opens.
const ContentsEntry CONTENTS[]{
    {"Introduction", 4, &Book::jumpToIntroduction, &Book::introductionSelected},
    {"Control interface", 6, &Book::jumpToControlInterface, &Book::controlInterfaceSelected},
    {"Managing marines", 8, &Book::jumpToManagingMarines, &Book::managingMarinesSelected},
    {"Managing assets", 16, &Book::jumpToManagingAssets, &Book::managingAssetsSelected},
    {"Iconography", 20, &Book::jumpToIconography, &Book::iconographySelected},
    {"Status bar", 26, &Book::jumpToStatusBar, &Book::statusBarSelected},
    {"Menu bar", 28, &Book::jumpToOptions, &Book::optionsBarSelected},
    {"Console pages", 28, &Book::jumpToOptions2, &Book::optionsBar2Selected},
    {"Head-up display", 32, &Book::jumpToHUD, &Book::headUpDisplaySelected},
    {"Move pad", 36, &Book::jumpToPostionTouchPad, &Book::positionTouchPadSelected},
    {"Weapons system", 40, &Book::jumpToWeapons, &Book::weaponsSystemSelected},
    {"Look pad", 42, &Book::jumpToAttitude, &Book::attitudeTouchPadSelected},
    {"Maintenance", 44, &Book::jumpToMaintenance, &Book::maintenanceSelected},
    {"Marines", 48, &Book::jumpToMarines, &Book::marinesSelected},
    {"Helmet cameras", 52, &Book::jumpToHeadcams, &Book::marinesHeadCamsSelected},
    {"Squad management", 56, &Book::jumpToMarineManagement, &Book::managementConsoleSelected},
    {"Equip", 60, &Book::jumpToEquip, &Book::equipSelected},
    {"Powered assets", 66, &Book::jumpToPoweredAssets, &Book::poweredAssetsSelected},
    {"Settings", 70, &Book::JumpToSettings, &Book::settingsSelected},
    {"Map view", 74, &Book::jumpToSchematic, &Book::schematicControlSelected},
    {"Drone", 78, &Book::jumpToDrone, &Book::droneSelected},
};

// Matches either the item's template name or its name in the catalogue. A name that fits neither
// gives the first item, so the list must not be empty.
const ShopItem& shopItem(std::string_view name) {
    const auto found = std::ranges::find_if(SHOP_ITEMS, [name](const ShopItem& item) {
        return item.templateName == name || catalogueEntry(item).name == name;
    });
    return found == SHOP_ITEMS.end() ? SHOP_ITEMS.front() : *found;
}

// Pictures of models, taken once through one camera.
class Studio {
public:
    // The capacity is the number of pictures that will be taken; modelPictureCount works it out
    // from the pages beforehand.
    Studio(SceneObject& book, int capacity) : models(book.addChild("Models")), shelf(book, capacity) {}

    void shopItem(SceneObject& plate, std::string_view name) {
        SceneObject& model = models.addChild("model");
        // The namespace has to be named, since the method's own name hides the function that looks
        // up the item.
        addShopModel(model, lw::shopItem(name));
        take(plate, model);
    }
    void marine(SceneObject& plate) {
        SceneObject& model = models.addChild("marine");
        addMarineFigure(model, "idle1");
        take(plate, model);
    }
    void alien(SceneObject& plate) {
        SceneObject& model = models.addChild("alien");
        addAlienFigure(model, Caste::Runner);
        take(plate, model);
    }
    void drone(SceneObject& plate) {
        // All the parts take the same offset, which keeps them in place relative to one another.
        constexpr Vec3 LENS{0, 1.4f, 1.2f};
        SceneObject& model = models.addChild("drone");
        addModel(model, "body", Models::droneBody(), LENS);
        addModel(model, "ducts", Models::droneDucts(), LENS);
        for (const float side : {-1.0f, 1.0f})
            addModel(model, "blades", Models::droneBlades(), LENS + Models::DRONE_ROTOR_HUB * Vec3(side, 1, 1));
        take(plate, model);
    }

private:
    // The square picture is centred on its plate and lets the pointer through, as the plate and
    // the page do.
    void take(SceneObject& plate, SceneObject& model) {
        shelf.addPicture(plate, "Model", Place::centre(0, 0, PICTURE_SIDE, PICTURE_SIDE), model).blocksPointer = false;
    }

    SceneObject& models;
    Shelf shelf;
};

// Must name the same kinds as the cases in addPicture that call the studio. A new kind with a
// model belongs in both places, or the shelf is made for too few pictures.
int modelPictureCount(const std::vector<ManualPage>& pages) {
    return int(std::ranges::count_if(pages, [](const ManualPage& page) {
        using enum ManualPicture::Kind;
        const ManualPicture::Kind kind = page.picture.kind;
        return kind == ShopItem || kind == Marine || kind == Alien || kind == Drone;
    }));
}

// A fingertip, and what it does.
void paintGesture(ManualPicture::Kind gesture, Painter& paint, Vec2 size) {
    const Vec2 centre = size * 0.5f;
    const Color ink = Theme::TEAL;
    switch (gesture) {
    // Rings spread from the fingertip and fade: radii of 38, 54 and 70 with alphas of 0.72, 0.44
    // and 0.16.
    case ManualPicture::Hold:
        for (int ring = 1; ring <= 3; ++ring)
            paint.ring(centre, 22.0f + 16.0f * float(ring), 2.5f, ink.withAlpha(1.0f - 0.28f * float(ring)));
        paint.disc(centre, 20, ink);
        break;
    case ManualPicture::Tap:
        paint.ring(centre, 34, 3, Theme::AMBER);
        paint.disc(centre, 20, ink);
        paint.line(centre + Vec2(-58, 50), centre + Vec2(-18, 14), 3, Theme::DIM);
        break;
    // The finger is at the right and the arrow points to the left. The line starts at 30, the edge
    // of a disc of radius 20 around 50, so it does not show through on the disc.
    case ManualPicture::Swipe:
        paint.disc(centre + Vec2(50, 0), 20, ink);
        paint.line(centre + Vec2(30, 0), centre + Vec2(-60, 0), 4, ink.withAlpha(0.6f));
        paint.line(centre + Vec2(-60, 0), centre + Vec2(-44, -14), 4, ink.withAlpha(0.6f));
        paint.line(centre + Vec2(-60, 0), centre + Vec2(-44, 14), 4, ink.withAlpha(0.6f));
        break;
    // Only a pinch comes here, as addPicture passes on four kinds and the other three have cases
    // above. The side turns both coordinates round, which puts the two fingers opposite each other
    // on a diagonal, each with its line pointing outwards.
    default:
        for (const float side : {-1.0f, 1.0f}) {
            const Vec2 finger = centre + Vec2(side * 34, side * 34);
            paint.disc(finger, 18, ink);
            paint.line(finger + Vec2(side * 22, side * 22), finger + Vec2(side * 52, side * 52), 4,
                       ink.withAlpha(0.6f));
        }
        break;
    }
}

void paintPad(Painter& paint, Vec2 size) {
    const Vec2 centre = size * 0.5f;
    paint.panel({centre - 80.0f, centre + 80.0f}, Theme::PANEL_CUT, Theme::PANEL, Theme::EDGE);
    paint.ring(centre + Vec2(0, 8), 56, 2, Theme::EDGE.shaded(1.6f));
    // Off the middle, as if pushed. It lies about 28 from the ring's centre and has a radius of
    // 18, so it stays inside the ring of 56.
    const Vec2 knob = centre + Vec2(22, -10);
    paint.line(centre + Vec2(0, 8), knob, 3, Theme::TEAL.withAlpha(0.5f));
    paint.disc(knob, 18, Theme::TEAL.shaded(0.75f));
}

void addConsoleMockUp(SceneObject& plate, ManualPicture::Kind kind) {
    switch (kind) {
    case ManualPicture::StatusBar: {
        SceneObject& lines = Kit::column(plate, "StatusBar", Place::centre(0, 0, 250, 130), 6);
        // Only the credit balance is amber. The colour is chosen by the first two letters, because
        // "Completion" starts with a C as well.
        for (const char* reading : {"Cr Bal [200]", "Wave # [1]", "Completion % [42]", "Miners Resc'd [0/1]"})
            Kit::label(
                lines, reading, Place::cell(0, 26), reading,
                Theme::CREDITS.sized(17).coloured(reading[0] == 'C' && reading[1] == 'r' ? Theme::AMBER : Theme::TEXT));
        break;
    }
    case ManualPicture::MenuBar: {
        // Six keys in two columns make three rows: 3 x 40 and two gaps of 8 come to 136, within
        // the height of 150.
        SceneObject& grid = Kit::grid(plate, "MenuBar", Place::centre(0, 0, 250, 150), 2, 40, 8);
        for (const char* page : {"Settings", "Equip", "Marines", "Maintenance", "Game", "Drone"}) {
            SceneObject& key = Kit::panel(grid, page, Place::cell(), Theme::EDGE, Theme::CONTROL);
            key.get<Image>()->cornerCut = Theme::CONTROL_CUT;
            Kit::label(key, "Text", Place::fill(), page, Theme::LABEL.sized(16).centred());
        }
        break;
    }
    case ManualPicture::Bars: {
        SceneObject& lines = Kit::column(plate, "Bars", Place::centre(0, 0, 220, 120), 10);
        Kit::label(lines, "Name", Place::cell(0, 24), "[Okafor]", Theme::READOUT.coloured(Theme::TEXT).centred());
        Kit::bar(lines, "Health", Place::cell(0, 24), Theme::TEAL, "H 1111111100");
        Kit::bar(lines, "Armour", Place::cell(0, 24), Theme::AMBER, "a 1111000000");
        break;
    }
    // Any kind without a case here or in addPicture ends as a touch pad, so a newly added kind
    // shows a pad until it gets a case.
    default:
        Kit::drawing(plate, "Pad", Place::fill(), paintPad);
        break;
    }
}

void addPicture(SceneObject& page, Studio& studio, const ManualPicture& picture) {
    // Two anchors as fractions of the parent, then an offset from each: the page's full width less
    // the margin on both sides, at a fixed height below its top.
    const Place place{{0, 0}, {1, 0}, {PAGE_MARGIN, PICTURE_TOP}, {-PAGE_MARGIN, PICTURE_TOP + PICTURE_HEIGHT}};
    SceneObject& plate = Kit::panel(page, "Picture", place, PAPER_EDGE, PLATE);
    plate.get<Image>()->blocksPointer = false;
    using enum ManualPicture::Kind;
    switch (picture.kind) {
    case Emblem:
        Kit::disc(plate, "Ring", Place::centre(0, 0, 150, 150), Theme::CLEAR, Theme::AMBER).edgeWidth = 3;
        Kit::icon(plate, "Icon", Place::centre(0, 0, 84, 84), Icon::Shield, Theme::AMBER);
        break;
    case Symbol:
        Kit::disc(plate, "Ring", Place::centre(0, 0, 140, 140), Theme::TEAL.withAlpha(0.08f), Theme::EDGE);
        Kit::icon(plate, "Icon", Place::centre(0, 0, 76, 76), picture.icon, Theme::TEAL);
        break;
    case ShopItem:
        studio.shopItem(plate, picture.item);
        break;
    case Marine:
        studio.marine(plate);
        break;
    case Alien:
        studio.alien(plate);
        break;
    case Drone:
        studio.drone(plate);
        break;
    case Hold:
    case Tap:
    case Swipe:
    case Pinch:
        // The kind is copied because the drawing is painted later, when the list of pages that the
        // picture belongs to is gone.
        Kit::drawing(plate, "Gesture", Place::fill(),
                     [kind = picture.kind](Painter& paint, Vec2 size) { paintGesture(kind, paint, size); });
        break;
    default:
        addConsoleMockUp(plate, picture.kind);
        break;
    }
}

SceneObject& addPage(SceneObject& book, Studio& studio, const ManualPage& content, int number) {
    SceneObject& page = Kit::panel(book, fmt::format("Page{}", number), Place::fill(), PAPER_EDGE, PAPER);
    page.get<Image>()->cornerCut = 0;
    page.get<Image>()->blocksPointer = false;
    // Even pages lie at the left of a spread. The running head and the folio are aligned to the
    // outer edge, which is the left of a left page and the right of a right one.
    const bool isLeft = number % 2 == 0;
    const TextStyle margin = Theme::CAPTION.aligned(isLeft ? Align::Start : Align::End, Align::Centre);
    Kit::label(page, "RunningHead", {{0, 0}, {1, 0}, {PAGE_MARGIN, 16}, {-PAGE_MARGIN, 34}}, content.chapter, margin);

    Kit::label(page, "Heading", {{0, 0}, {1, 0}, {PAGE_MARGIN, 40}, {-PAGE_MARGIN, 78}}, content.heading,
               Theme::TITLE.sized(25));
    addPicture(page, studio, content.picture);
    Kit::label(page, "Body", Place::fill(PAGE_MARGIN, PICTURE_TOP + PICTURE_HEIGHT + 18, PAGE_MARGIN, 42), content.body,
               Theme::BODY.sized(18));
    Kit::label(page, "Folio", {{0, 1}, {1, 1}, {PAGE_MARGIN, -34}, {-PAGE_MARGIN, -14}}, std::to_string(number),
               margin.coloured(Theme::DIM));
    return page;
}

SceneObject& addCover(SceneObject& book) {
    SceneObject& cover = Kit::panel(book, "Cover", Place::fill(), Theme::AMBER.shaded(0.55f), Color::hex(0x15262c));
    cover.get<Image>()->blocksPointer = false;
    Kit::box(cover, "Band", {{0, 0}, {1, 0}, {0, 118}, {0, 124}}, Theme::AMBER.withAlpha(0.85f));
    Kit::label(cover, "Title", Place::top(0, 150, 300, 60), "LONG WATCH", Theme::DISPLAY.sized(44));
    Kit::label(cover, "Subtitle", Place::top(0, 214, 300, 30), "OPERATIONS MANUAL",
               Theme::READOUT.sized(18).coloured(Theme::AMBER).centred());
    Kit::disc(cover, "Ring", Place::centre(0, 70, 120, 120), Theme::CLEAR, Theme::AMBER).edgeWidth = 3;
    Kit::icon(cover, "Emblem", Place::centre(0, 70, 64, 64), Icon::Shield, Theme::AMBER);
    Kit::label(cover, "Issue", Place::bottom(0, 28, 300, 22), "COLONY DEFENCE CONSOLE", Theme::CAPTION.centred());
    // Hidden until the game has once reached its menu.
    Kit::label(cover, "Motto", Place::bottom(0, 56, 300, 22), "Stay sharp, officer.",
               Theme::CAPTION.coloured(Theme::TEAL).centred())
        .object()
        .add<hideIfFirstTimePlayingGame>();
    return cover;
}

void addContents(SceneObject& room, Book& controller) {
    SceneObject& panel = Kit::panel(room, "Contents", {{0, 0}, {0, 1}, {0, 0}, {CONTENTS_WIDTH, 0}});
    Kit::label(panel, "Heading", Place::top(0, 10, CONTENTS_WIDTH - 32, 26), "CONTENTS",
               Theme::CAPTION.sized(15).coloured(Theme::TEAL));
    SceneObject& list = Kit::column(panel, "Chapters", Place::fill(8, 42, 8, 8), 4);
    Kit::scrolling(list);
    for (const ContentsEntry& entry : CONTENTS) {
        Button& button = Kit::button(list, entry.title, Place::cell(0, Theme::CONTROL_HEIGHT), entry.title,
                                     [&controller, jump = entry.jump] { (controller.*jump)(); });
        Text& label = Kit::labelOf(button);
        label.style = Theme::LABEL.sized(17).aligned(Align::Start, Align::Centre);
        // The 40 kept free at the right holds the page number, which is 30 wide and 10 from the
        // edge.
        label.object().get<UiRect>()->place = Place::fill(14, 0, 40, 0);
        Kit::label(button, "PageNumber", Place::right(10, 0, 30, 20), std::to_string(entry.page),
                   Theme::CAPTION.rightAligned());
        SceneObject& selected =
            Kit::panel(button, "Selected", Place::fill(), Theme::TEAL, Theme::TEAL.withAlpha(0.16f));
        selected.get<Image>()->cornerCut = Theme::CONTROL_CUT;
        // The mark covers its whole button, so it has to let the pointer through for the chapter
        // to stay clickable.
        selected.get<Image>()->blocksPointer = false;
        Kit::box(selected, "Marker", Place::left(0, 0, 4, 0), Theme::TEAL).blocksPointer = false;
        // Stored in the controller's field for this chapter. All marks start hidden, and it is
        // left to the controller to show one.
        controller.*entry.highlight = selected.hide();
    }
}

void addPaging(SceneObject& room, Book& controller, BookViewer& viewer) {
    SceneObject& bar = Kit::group(room, "Paging", {{0, 1}, {1, 1}, {0, -PAGING_HEIGHT + 4}, {0, 0}});
    // The ends are square symbols, so that a narrow screen leaves the words of the two turns room for one line.
    const Place end = Place::cell(PAGING_HEIGHT - 4);
    // The width is shared out as 38, 24 and 38 per cent: the turns back, the page numbers and the
    // turns on.
    SceneObject& left = Kit::row(bar, "Back", Place::between({0, 0}, {0.38f, 1}));
    Control& first = Kit::iconButton(left, "FirstPage", end, Icon::ArrowLeft, "First page",
                                     [&controller] { controller.GoToFirstPage(); });
    Control& previous = Kit::button(left, "PreviousPage", Place::cell(), Icon::ChevronLeft, "Previous",
                                    [&controller] { controller.PrevPage(); });
    SceneObject& right = Kit::row(bar, "Forward", Place::between({0.62f, 0}, {1, 1}));
    Control& next = Kit::button(right, "NextPage", Place::cell(), Icon::ChevronRight, "Next",
                                [&controller] { controller.NextPage(); });
    Control& last = Kit::iconButton(right, "LastPage", end, Icon::ArrowRight, "Last page",
                                    [&controller] { controller.GoToLastPage(); });
    Text& shown = Kit::label(bar, "Pages", Place::between({0.38f, 0}, {0.62f, 1}, 4), "",
                             Theme::READOUT.coloured(Theme::DIM).centred());
    // There is nothing to turn back to on the first spread, nor on to on the last.
    viewer.onSpreadShown = [&first, &previous, &next, &last, &shown, &viewer](int left) {
        // The left page of the last spread: the index of the last page, rounded down to an even
        // number. Both 81 and 82 pages give 80.
        const int lastLeft = (viewer.pageCount() - 1) / 2 * 2;
        for (Control* back : {&first, &previous})
            back->setInteractable(left > 0);
        // A negative left means that no spread is open. Both pairs of buttons are then off, and
        // the text below is empty.
        for (Control* on : {&next, &last})
            on->setInteractable(left >= 0 && left < lastLeft);
        // Page numbers start at 0, and the last page may stand alone: of 81 pages, the last spread
        // reads "pp. 80-80 of 81".
        shown.setText(left < 0 ? ""
                               : fmt::format("pp. {}-{} of {}", left, std::min(left + 1, viewer.pageCount() - 1),
                                             viewer.pageCount()));
    };
}

BookViewer& addBook(SceneObject& room) {
    SceneObject& book = Kit::group(room, "Book", Place::fill(0, 0, 0, PAGING_HEIGHT + 8));
    BookViewer& viewer = book.add<BookViewer>();
    // Plays when asked and not by itself; the viewer's page turn below is what asks for it.
    AudioSource& sound = addConsoleSound(book, "pageTurn", Playing::WhenAsked, 0.8f);
    viewer.onPageTurn = [&sound] { sound.play(); };

    const std::vector<ManualPage> pages = manualPages();
    // The studio is needed only while the pages are built. The models it makes are children of the
    // book, so they stay in the scene after it.
    Studio studio(book, modelPictureCount(pages));
    // The numbers follow the order in which pages are added, so a page's printed number is also
    // its index in the viewer, counted from 0. The jumps and the paging text depend on that order.
    for (int number = 0; const ManualPage& page : pages)
        viewer.pages.emplace_back(addPage(book, studio, page, number++));
    viewer.cover = addCover(book);
    return viewer;
}

} // namespace

void buildManualScreen() {
    const FrontEnd screen = addFrontEnd();
    SceneObject& controllerObject = SceneObject::create("BookController");
    Book& controller = controllerObject.add<Book>();
    OpeningBookScript& opening = controllerObject.add<OpeningBookScript>();
    // The way back from the page below goes through this script, which needs both the controller
    // and the selector.
    opening.uiController = controller;
    opening.sceneSelectorScript = screen.selector;

    SceneObject& room = addFrontEndPage(screen, "Operations manual", [&opening] { opening.closeBook(); });
    // Holds the book and its paging bar, so that both are narrowed together. The contents panel is
    // put straight into the room and keeps its place at the left edge.
    SceneObject& desk = Kit::group(room, "Desk");
    desk.add<NarrowedToAPageSize>();
    BookViewer& viewer = addBook(desk);
    controller.bookViewer = viewer;
    addContents(room, controller);
    addPaging(desk, controller, viewer);
}

} // namespace lw
