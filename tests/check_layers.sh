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
exit $status
