#include "sdk/model/model.h"

#include "sdk/serialization/table.h"

namespace Vantor {

VANT_ABSTRACT(IModel, "Vantor.Core.Model");

IChecksumContext& NullChecksumEvaluator::Context() {
    static NullChecksumEvaluator context;
    return context;
}

const TypeInfo& IModel::Type() const {
    return DynamicTypeOf(*this);
}

const std::string& IModel::TypeName() const {
    return Type().Name;
}

} // namespace Vantor
