#!/usr/bin/env bash
# The linker keeps a layer from calling upward; this keeps it from including upward too.
status=0

# forbid PATTERN FOLDER...
forbid() {
    local pattern=$1
    shift
    if grep -rnsE --include='*.h' --include='*.cpp' "^#include [\"<]($pattern)" "$@" | grep .; then status=1; fi
}

forbid 'Q|logic/|engine/|client/' sdk
forbid 'sdk/(config|model|features|connection)/' sdk/core sdk/serialization
forbid 'sdk/connection/' sdk/config sdk/model sdk/features
forbid 'Q|sdk/connection/|engine/|client/' logic
forbid 'sdk/(config|model|features|connection)/|logic/|client/' engine
forbid 'tests/' sdk logic engine client tools

# The kit, client/ui/ apart from its HUD, lies below the screens. Where it needs one, it declares what it needs, and
# the client's top folder answers.
screens='client/(board|map|story|events|shop|tasks_inbox|account|audio|debug|ui/hud)/'
mapfile -t kit < <(find client/ui -mindepth 1 -maxdepth 1 ! -name hud)
forbid "$screens" "${kit[@]}"
exit $status
