// A read-only stream buffer that fails, rather than ends, when its source gives more than a set number of bytes.
#pragma once

#include <cstdint>
#include <streambuf>

#include "sdk/core/exceptions.h"

namespace Vantor {

class LimitedReadStream final : public std::streambuf {
public:
    VANT_EXCEPTION(LimitExceededException, Exception);

    LimitedReadStream(std::streambuf& underlying, int64_t limit);

protected:
    std::streamsize xsgetn(char* destination, std::streamsize count) override;
    int_type underflow() override;
    int_type overflow(int_type) override;
    pos_type seekoff(off_type, std::ios_base::seekdir, std::ios_base::openmode) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode mode) override;

private:
    std::streamsize ReadUnderlying(char* destination, std::streamsize count);

    std::streambuf& _underlying;
    int64_t _limit;
    int64_t _readSoFar = 0;
    char _lookAhead = 0;
};

} // namespace Vantor
