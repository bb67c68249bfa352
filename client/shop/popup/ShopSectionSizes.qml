import QtQuick

// The size groups of a shop cell's lines: the names of the shop's cells show at one size, the smallest that one of
// them needs, since the sections' cells are of one width and lie one above the other; the amounts of a section's packs
// and its prices share a size within the section. A cell's section is the grid that holds it; a cell outside one
// shares nothing.
QtObject {
    required property Item cell

    readonly property string section: cell.parent && cell.parent.objectName !== "" ? cell.parent.objectName : ""
    readonly property string names: section === "" ? "" : "ShopNames"
    readonly property string amounts: section === "" ? "" : section + "Amounts"
    readonly property string prices: section === "" ? "" : section + "Prices"
}
