#include "client/board/controller/engine_board_controller.h"
