// The root of every error that the project throws, and the general kinds that all layers share.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Vantor {

/// An error that knows the name of its kind and, optionally, the error that caused it. `what()` is the bare message.
class Exception : public std::exception {
public:
    Exception();
    explicit Exception(std::string message, std::exception_ptr inner = nullptr);

    const char* what() const noexcept override;
    const std::string& Message() const noexcept { return _message; }
    const std::exception_ptr& InnerException() const noexcept { return _inner; }

    /// The kind's name as logs and incident reports show it.
    virtual std::string_view TypeName() const noexcept;
    /// "TypeName: message", followed by " ---> " and the same for each inner exception.
    virtual std::string ToString() const;

private:
    std::string _message;
    std::exception_ptr _inner;
};

/// Names a kind of exception that has members of its own. Goes in the public part of the class.
#define VANT_EXCEPTION_NAME(Name)                         \
    std::string_view TypeName() const noexcept override { \
        return #Name;                                     \
    }

/// Defines a kind of exception with the constructors of its base: `VANT_EXCEPTION(DecodeException, IOException);`
#define VANT_EXCEPTION(Name, Base) \
    class Name : public Base {     \
        using Parent = Base;       \
                                   \
    public:                        \
        using Parent::Parent;      \
        VANT_EXCEPTION_NAME(Name)  \
    }

class ArgumentException : public Exception {
public:
    explicit ArgumentException(std::string message, std::string paramName = {});
    VANT_EXCEPTION_NAME(ArgumentException)

    const std::string& ParamName() const noexcept { return _paramName; }
    std::string ToString() const override;

private:
    std::string _paramName;
};

class ArgumentNullException : public ArgumentException {
public:
    /// The parameter comes first here, since a message is rarely needed.
    explicit ArgumentNullException(const std::string& paramName, std::string message = {});
    VANT_EXCEPTION_NAME(ArgumentNullException)
};

VANT_EXCEPTION(ArgumentOutOfRangeException, ArgumentException);
VANT_EXCEPTION(InvalidEnumArgumentException, ArgumentException);
VANT_EXCEPTION(DuplicateKeyException, ArgumentException);

VANT_EXCEPTION(InvalidOperationException, Exception);
VANT_EXCEPTION(ObjectDisposedException, InvalidOperationException);
VANT_EXCEPTION(NotSupportedException, Exception);
VANT_EXCEPTION(NotImplementedException, Exception);

VANT_EXCEPTION(NullReferenceException, Exception);
VANT_EXCEPTION(InvalidCastException, Exception);
VANT_EXCEPTION(IndexOutOfRangeException, Exception);
VANT_EXCEPTION(KeyNotFoundException, Exception);
VANT_EXCEPTION(FormatException, Exception);

VANT_EXCEPTION(ArithmeticException, Exception);
VANT_EXCEPTION(OverflowException, ArithmeticException);
VANT_EXCEPTION(DivideByZeroException, ArithmeticException);

VANT_EXCEPTION(IOException, Exception);
VANT_EXCEPTION(FileNotFoundException, IOException);
VANT_EXCEPTION(DirectoryNotFoundException, IOException);
VANT_EXCEPTION(EndOfStreamException, IOException);
VANT_EXCEPTION(InvalidDataException, Exception);
VANT_EXCEPTION(UnauthorizedAccessException, Exception);

VANT_EXCEPTION(TimeoutException, Exception);
VANT_EXCEPTION(OperationCanceledException, Exception);

// These describe any error, including those of the standard library. A null pointer gives an empty text.
std::string ExceptionTypeName(const std::exception& error);
std::string ExceptionTypeName(const std::exception_ptr& error);
std::string ExceptionMessage(const std::exception_ptr& error);
std::string DescribeException(const std::exception& error);
std::string DescribeException(const std::exception_ptr& error);

} // namespace Vantor
