/*
 * Defines the exceptions that tasks throw or carry. They differ in their standard base class,
 * which decides which handlers catch them.
 */
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace Korvath::Tasks {

struct InvalidArgumentError : std::invalid_argument {
    InvalidArgumentError(const std::string& message, std::string name)
        : std::invalid_argument(message), parameter(std::move(name)) {}

    std::string parameter;
};

struct MissingArgumentError : InvalidArgumentError {
    using InvalidArgumentError::InvalidArgumentError;
    // The name doubles as the message, so for a missing "callback" both what() and `parameter`
    // read "callback".
    explicit MissingArgumentError(const std::string& name) : InvalidArgumentError(name, name) {}
};

struct InvalidOperationError : std::logic_error {
    using std::logic_error::logic_error;
};

// Its text is the name of the object.
struct DisposedObjectError : std::logic_error {
    using std::logic_error::logic_error;
};

// Derives straight from std::exception, so a handler for std::runtime_error or std::logic_error
// lets a cancellation pass.
struct OperationCanceledError : std::exception {
    const char* what() const noexcept override { return "The operation was canceled"; }
};

struct TimeoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct AggregateError : std::runtime_error {
    AggregateError(const std::string& message, std::vector<std::exception_ptr> errors)
        : std::runtime_error(message), inner(std::move(errors)) {}

    // WhenAll fills this in the order in which its runners met the failures.
    std::vector<std::exception_ptr> inner;
};

}  // namespace Korvath::Tasks
