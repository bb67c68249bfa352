#!/usr/bin/env bash
# The linker keeps a layer from calling upward; this keeps it from including upward too.
status=0

# includes FOLDER... prints "file:line:path" for each include in the C++ sources, with the path from the root. A
# quoted path that names a file beside the includer is taken from there, as the compiler does, so that a relative
# include cannot go round a rule.
includes() {
    local file line text path
    local pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^">]+)[">]'
    grep -rnsE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include' "$@" |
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

# client/game/ wires the screens together and lies above them all; client/app/ is what every screen stands on.
screen_folders=(client/{board,map,story,events,shop,tasks_inbox,account,audio,debug} client/ui/hud)
screens="($(IFS='|' && echo "${screen_folders[*]}"))/"
mapfile -t below_game < <(find client -mindepth 1 -maxdepth 1 -type d ! -name game)
forbid 'client/game/' "${below_game[@]}"
forbid "$screens" client/app

# The kit, client/ui/ apart from its HUD, lies below the screens. Where it needs one, it declares what it needs, and
# the game's top folder answers.
mapfile -t kit < <(find client/ui -mindepth 1 -maxdepth 1 ! -name hud)
forbid "$screens" "${kit[@]}"

# A screen meets another only through its face: the headers that the FACE file of its folder lists, one a line, from
# the folder. Everything else in a screen's folder is its own business; client/game/ alone may include it.
face_folders=("${screen_folders[@]}" client/analytics)
# folder_of PATH sets $folder to the face folder that holds PATH, or to nothing.
folder_of() {
    for folder in "${face_folders[@]}"; do [[ $1 == "$folder"/* ]] && return; done
    folder=
}
declare -A face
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
    if [[ -n $folder && $folder != "$from" && -z ${face[$path]} ]]; then
        echo "$file:$line:$path is not in the face of $folder"
        status=1
    fi
done < <(includes "${face_folders[@]}")

# All of the client's QML is one module, so no import keeps the kit's QML, or client/app's, from naming a screen's
# type: look for the names that the screens define, as QML files and as C++ elements, and for their files' paths.
mapfile -t screen_types < <({
    find "${screen_folders[@]}" -name '[A-Z]*.qml' -printf '%f\n' 2>/dev/null | sed 's/\.qml$//'
    grep -rhsE --include='*.h' '^(class|struct) [A-Za-z_0-9]+|^[[:space:]]*QML_(NAMED_)?ELEMENT' "${screen_folders[@]}" |
        sed -nE 's/^(class|struct) ([A-Za-z_0-9]+).*/class \2/p; s/^[[:space:]]*QML_ELEMENT.*/element/p;
                 s/^[[:space:]]*QML_NAMED_ELEMENT\(([A-Za-z_0-9]+)\).*/named \1/p' |
        awk '$1 == "class" { name = $2 } $1 == "element" { print name } $1 == "named" { print $2 }'
} | sort -u)
if [ ${#screen_types[@]} -gt 0 ]; then
    names=$(IFS='|' && echo "${screen_types[*]}")
    if grep -rnsE --include='*.qml' "(^|[^A-Za-z_0-9.])($names)[[:space:]]*\{|$screens" "${kit[@]}" client/app |
        grep -vE '^[^:]+:[0-9]+:[[:space:]]*//'; then
        status=1
    fi
fi
exit $status
