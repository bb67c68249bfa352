#!/usr/bin/env bash
# Plants in the kit, one at a time, a reference upward that only the build can see, and expects the compiler or the
# linker to refuse it, and to take the same plant pointed at the kit. The plants are built with the commands of the
# kit's own files, taken from the build folder.
build=$1
ninja=${2:-ninja}
plants=$(mktemp -d)
trap 'rm -rf "$plants"' EXIT
cd "$build" || exit 1
failures=0

# The command that compiles one of the kit's files, and the one that links the kit whole.
compile=$("$ninja" -t commands client/CMakeFiles/client_kit.dir/ui/popups/popup_list.cpp.o | tail -1)
link=$("$ninja" -t commands client_kit_link_check | tail -1)
if [[ $compile != *" -c "* || $link != *empty_main.cpp.o* ]]; then
    echo "check_layers_build_test: the build folder $build has no kit to plant in" >&2
    exit 1
fi
compile=$(sed -E 's/ -MD -MT [^ ]+ -MF [^ ]+//; s# -o [^ ]+ -c [^ ]+$##' <<<"$compile")

# expect STATUS WHAT SOURCE [INLINE] builds SOURCE as a file of the kit (INLINE as plant.inl beside it) and, when it
# has a main(), links it with the kit alone; STATUS 0 is built, 1 refused.
expect() {
    printf '%b' "$3" >"$plants/plant.cpp"
    printf '%b' "${4-}" >"$plants/plant.inl"
    local status=0
    bash -c "$compile -o $plants/plant.o -c $plants/plant.cpp" >"$plants/log" 2>&1 || status=1
    if [[ $status == 0 && $3 == *"int main"* ]]; then
        local command=${link//client\/CMakeFiles\/client_kit_link_check.dir\/__\/cmake\/empty_main.cpp.o/$plants/plant.o}
        bash -c "${command/-o bin\/client_kit_link_check/-o $plants/plant}" >>"$plants/log" 2>&1 || status=1
    fi
    if [ "$status" != "$1" ]; then
        echo "check_layers_build_test: $2 gives status $status, not $1:" >&2
        cat "$plants/log" >&2
        failures=1
    fi
}

expect 0 'an include macro of the kit' '#define KIT "client/ui/popups/popup_list.h"\n#include KIT\n'
expect 1 'an include macro of a screen' '#define SCREEN "client/board/popups/board_popups.h"\n#include SCREEN\n'
expect 0 'an inline file that includes the kit' '#include "plant.inl"\n' '#include "client/ui/popups/popup_list.h"\n'
expect 1 'an inline file that includes a screen' '#include "plant.inl"\n' '#include "client/board/popups/board_popups.h"\n'
expect 1 'an include of the game' '#include "client/qml_module.h"\n'
expect 0 'a template found through the kit' '#include "client/ui/qml_module.h"\n#include "engine/scene/templates.h"\nvoid Plant() { Engine::Instantiate(Kit::Module(), "tooltip_box"); }\n'
expect 1 'Instantiate by name' '#include "engine/scene/templates.h"\nvoid Plant() { Engine::Instantiate("tooltip_box"); }\n'
expect 1 'a template found by name' '#include "engine/scene/templates.h"\nvoid Plant() { Engine::FindTemplate("tooltip_box"); }\n'
expect 0 'a call that the kit defines' '#include "client/ui/links/screen_links.h"\nint main() { Client::LinkScreens({}); }\n'
expect 1 'a call that the game defines' 'namespace Client { void LinkScreensToKit(); }\nint main() { Client::LinkScreensToKit(); }\n'
expect 1 'a call that a screen defines' 'namespace Client { class PopupList; void RegisterBoardPopups(PopupList&); }\nint main() {\n    void (*volatile call)(Client::PopupList&) = &Client::RegisterBoardPopups;\n    return call != nullptr;\n}\n'
exit $failures
