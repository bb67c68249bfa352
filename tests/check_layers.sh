#!/usr/bin/env bash
# The linker keeps a layer from calling upward, and the build keeps the client's kit from reaching its screens; this
# checks what neither sees: includes written relative to the file, and what QML names.
status=0

# includes FOLDER... prints "file:line:path" for each include in the sources (of whatever extension), with the path
# from the root. A quoted path that names a file beside the includer is taken from there, as the compiler does, so that
# a relative include cannot go round a rule.
includes() {
    local file line text path
    local pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^">]+)[">]'
    grep -rnsIE --exclude='*.'{qml,js,json,svg,md} '^[[:space:]]*#[[:space:]]*include' "$@" |
        while IFS=: read -r file line text; do
            [[ $text =~ $pattern ]] || continue
            path=${BASH_REMATCH[2]}
            if [[ ${BASH_REMATCH[1]} == '"' && -e ${file%/*}/$path ]]; then path=${file%/*}/$path; fi
            if [[ $path =~ (^|/)\.\.?/|// ]]; then path=$(realpath -m --relative-to=. "$path"); fi
            echo "$file:$line:$path"
        done
}

# forbid PATTERN FOLDER...
forbid() {
    local pattern=$1
    shift
    if includes "$@" | grep -E "^[^:]+:[0-9]+:($pattern)"; then status=1; fi
}

forbid 'Q|logic/|engine/|client/' sdk
forbid 'sdk/(config|model|features|connection)/' sdk/core sdk/serialization
forbid 'sdk/connection/' sdk/config sdk/model sdk/features
forbid 'Q|sdk/connection/|engine/|client/' logic
forbid 'sdk/(config|model|features|connection)/|logic/|client/' engine
forbid 'tests/' sdk logic engine client tools

# client/game/ wires the screens together and lies above them all: nothing else includes it.
screen_folders=(client/{board,map,story,events,shop,tasks_inbox,account,audio,debug} client/ui/hud)
screens="($(IFS='|' && echo "${screen_folders[*]}"))/"
mapfile -t below_game < <(find client -mindepth 1 -maxdepth 1 -type d ! -name game 2>/dev/null)
forbid 'client/game/' "${below_game[@]}"

# Below the screens lie the kit, client/ui/ apart from its HUD, and what every screen stands on, client/app/ and
# client/analytics/: one library and one QML module, Kit. Where they need a screen, they ask for it (client/ui/links/,
# client/app/session/session_events.h) and the game's top folder answers. The build refuses them an include by a path
# from the root; an include relative to the file passes the compiler, and is refused here.
mapfile -t kit < <({
    find client/ui -mindepth 1 -maxdepth 1 ! -name hud
    find client -mindepth 1 -maxdepth 1 -type d \( -name app -o -name analytics \)
} 2>/dev/null)
forbid "$screens" "${kit[@]}"

# A screen meets another only through its face: the headers that the FACE file of its folder lists, one a line, from
# the folder. Everything else in a screen's folder is its own business; client/game/ alone may include it.
face_folders=("${screen_folders[@]}" client/analytics)
# folder_of PATH sets $folder to the face folder that holds PATH, or to nothing.
folder_of() {
    for folder in "${face_folders[@]}"; do [[ $1 == "$folder"/* ]] && return; done
    folder=
}
# A face lists only what another screen includes: a line that none needs any more is refused, so that it only shrinks.
declare -A face used
for folder in "${face_folders[@]}"; do
    [ -f "$folder/FACE" ] || continue
    while read -r header; do
        [[ -z $header || $header == \#* ]] || face[$folder/$header]=1
    done <"$folder/FACE"
done
while IFS=: read -r file line path; do
    folder_of "$file"
    from=$folder
    folder_of "$path"
    [[ -n $folder && $folder != "$from" ]] || continue
    if [ -z "${face[$path]}" ]; then
        echo "$file:$line:$path is not in the face of $folder"
        status=1
    fi
    used[$path]=1
done < <(includes "${face_folders[@]}")
for path in "${!face[@]}"; do
    if [ -z "${used[$path]}" ]; then
        folder_of "$path"
        echo "$folder/FACE: no other screen includes ${path#"$folder"/}: remove the line"
        status=1
    fi
done

# The screens include one another one way only: the graph of their folders has no cycle, whether two that include each
# other or a longer round. An edge that still runs against the order stands on a line of check_layers_back_edges.txt
# ("client/map client/story": the map includes the story) until it goes; a line that no include needs any more is
# refused, so that the list only shrinks.
back_edges=${LAYERS_BACK_EDGES:-$(dirname "$0")/check_layers_back_edges.txt}
declare -A back edge
if [ -f "$back_edges" ]; then
    while read -r from to _; do
        [[ -z $from || $from == \#* ]] || back[$from $to]=1
    done <"$back_edges"
fi
# screen_of PATH sets $screen to the screen folder that holds PATH, or to nothing.
screen_of() {
    for screen in "${screen_folders[@]}"; do [[ $1 == "$screen"/* ]] && return; done
    screen=
}
while IFS=: read -r file line path; do
    screen_of "$file"
    from=$screen
    screen_of "$path"
    if [[ -n $screen && -n $from && $screen != "$from" && -z ${edge[$from $screen]} ]]; then
        edge[$from $screen]=$file:$line:$path
    fi
done < <(includes "${screen_folders[@]}")
for pair in "${!back[@]}"; do
    if [ -z "${edge[$pair]}" ]; then
        echo "$back_edges: no include runs from ${pair/ / to } any more: remove the line"
        status=1
    fi
done
cycles=$(for pair in "${!edge[@]}"; do
    [ -n "${back[$pair]}" ] || echo "$pair ${edge[$pair]}"
done | sort | awk '
    { if (!($1 in out)) names[++count] = $1; adjacent[$1, ++out[$1]] = $2; include[$1, $2] = $3 }
    function visit(n,    i, m) {
        state[n] = 1
        path[++depth] = n
        for (i = 1; i <= out[n]; i++) {
            m = adjacent[n, i]
            if (state[m] == 1) report(m)
            else if (!state[m]) visit(m)
        }
        depth--
        state[n] = 2
    }
    function report(m,    i, j, text) {
        for (i = depth; path[i] != m; i--) {}
        text = ""
        for (j = i; j <= depth; j++) text = text path[j] " -> "
        print text m ": the screens include one another round this cycle"
        for (j = i; j <= depth; j++) print "    " include[path[j], j < depth ? path[j + 1] : m]
    }
    END { for (i = 1; i <= count; i++) if (!state[names[i]]) visit(names[i]) }')
if [ -n "$cycles" ]; then
    echo "$cycles"
    status=1
fi

# in_kit PATH: whether the path from the root lies in the kit's folders.
in_kit() {
    local folder
    for folder in "${kit[@]}"; do [[ $1 == "$folder"/* ]] && return 0; done
    return 1
}

# The kit's QML imports only Qt's modules, the engine's and its own, so that the QML engine knows no screen's type
# there. A file that a string names, such as a Loader's source, lies in the kit too.
while IFS=: read -r file line text; do
    if [[ $text =~ ^[[:space:]]*import[[:space:]]+([A-Za-z_][A-Za-z_0-9.]*) ]]; then
        [[ ${BASH_REMATCH[1]} =~ ^(Qt[A-Za-z_0-9.]*|Engine|Kit)$ ]] && continue
    elif [[ $text =~ ^[[:space:]]*import[[:space:]]+\"([^\"]*)\" ]]; then
        in_kit "$(realpath -m --relative-to=. "${file%/*}/${BASH_REMATCH[1]}")/" && continue
    else
        refused=""
        while [[ $text =~ \"([^\"]*\.qml)\"(.*) ]]; do
            url=${BASH_REMATCH[1]}
            text=${BASH_REMATCH[2]}
            url=${url#qrc:}
            if [[ $url =~ ^/+vellmoor/(.*) ]]; then
                url=${BASH_REMATCH[1]}
            else
                url=$(realpath -m --relative-to=. "${file%/*}/$url")
            fi
            in_kit "$url" || refused=$url
        done
        [ -z "$refused" ] && continue
    fi
    echo "$file:$line: reaches above the kit"
    status=1
done < <(grep -rnsE --include='*.qml' '^[[:space:]]*import[[:space:]]|\.qml"' "${kit[@]}" | grep -vE '^[^:]+:[0-9]+:[[:space:]]*//')

# What the screens define, as QML files and as C++ elements: the kit's QML names none of them, as a type, a property's
# type, a singleton or an attached object, nor a screen's file.
mapfile -t screen_types < <({
    find "${screen_folders[@]}" client/game -name '[A-Z]*.qml' -printf '%f\n' 2>/dev/null | sed 's/\.qml$//'
    grep -rhsE --include='*.h' '^(class|struct) [A-Za-z_0-9]+|^[[:space:]]*QML_(NAMED_)?ELEMENT' "${screen_folders[@]}" client/game |
        sed -nE 's/^(class|struct) ([A-Za-z_0-9]+).*/class \2/p; s/^[[:space:]]*QML_ELEMENT.*/element/p;
                 s/^[[:space:]]*QML_NAMED_ELEMENT\(([A-Za-z_0-9]+)\).*/named \1/p' |
        awk '$1 == "class" { name = $2 } $1 == "element" { print name } $1 == "named" { print $2 }'
} | sort -u)
if [ ${#screen_types[@]} -gt 0 ]; then
    names=$(IFS='|' && echo "${screen_types[*]}")
    uses="(^|[^A-Za-z_0-9.])($names)([[:space:]]*(\{|\$)|\.[A-Za-z_])|(^|[^A-Za-z_0-9.])property[[:space:]]+(list<)?($names)[^A-Za-z_0-9]"
    if grep -rnsE --include='*.qml' "$uses|$screens|client/game/" "${kit[@]}" | grep -vE '^[^:]+:[0-9]+:[[:space:]]*//'; then
        status=1
    fi
fi
exit $status
