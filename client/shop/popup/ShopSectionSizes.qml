import QtQuick

// The size groups of a shop cell's lines: the names of a section's cells show at one size, the smallest that one of
// them needs, and so do the amounts of its packs and its prices. A cell's section is the grid that holds it; a cell
// outside one shares nothing.
QtObject {
    required property Item cell

    readonly property string section: cell.parent && cell.parent.objectName !== "" ? cell.parent.objectName : ""
    readonly property string names: section === "" ? "" : section + "Names"
    readonly property string amounts: section === "" ? "" : section + "Amounts"
    readonly property string prices: section === "" ? "" : section + "Prices"
}
