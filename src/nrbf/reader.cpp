/*
 * Turns the bytes of a stream into a `Graph` in one forward pass and throws `FormatError` at the
 * first thing that does not fit. `rest_` is the unread tail, and each read shortens it through
 * `TakeBytes`, so the order of the calls is the order of the layout. Records nest: `TakeObject`
 * reads a body, whose values may be whole records that lead back to `TakeObject`. An id becomes an
 * index into `Graph::Objects` when it is first named, and only the end of the stream shows whether
 * each one got its record.
 */
#include <cstring>
#include <unordered_map>

#include "nrbf/graph.hpp"
#include "nrbf/wire.hpp"

namespace parapet::nrbf {
namespace {

// Nested records recurse on the call stack, so the input must not choose how deep that goes. Depth
// counts from 0: a record at depth 32 is taken, one at 33 is refused.
constexpr int kMaxDepth = 32;
constexpr std::size_t kMaxRank = 2;
constexpr int kMaxLengthBytes = 5;
// A run of nulls is the one thing that yields more values than it has bytes.
constexpr std::size_t kSpareValues = 4096;

class Reader {
public:
    // Outside a run of nulls a value takes at least one byte, so the input's size bounds how many
    // there can be. A stream of 100 bytes may claim 4196 values, over all its arrays and instances
    // together.
    explicit Reader(std::string_view bytes) : rest_(bytes), valuesLeft_(bytes.size() + kSpareValues) {}

    // Good for one call, since it moves the graph out and uses up `rest_`.
    Graph Run() {
        Require(Take<RecordType>() == RecordType::SerializedStreamHeader, "no stream header");
        graph_.Root = ReferenceTo(Take<std::int32_t>());
        // The writer puts `kNoHeaders` here; whatever stands in its place is read past and
        // dropped.
        Take<std::int32_t>();
        Require(Take<std::int32_t>() == kMajorVersion && Take<std::int32_t>() == kMinorVersion,
                "unknown version");

        for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord())
            TakeObject(type, 0);
        Require(rest_.empty(), "bytes after the end");
        // `ReferenceTo` makes a place for each id that is named, the root's too. One whose record
        // never came leaves the count of definitions short.
        Require(definedCount_ == graph_.Objects.size(), "reference to a missing object");
        return std::move(graph_);
    }

private:
    std::string_view TakeBytes(std::size_t count) {
        Require(count <= rest_.size(), "the stream ends too soon");
        const std::string_view bytes = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return bytes;
    }

    template <class T>
    T Take() {
        T value;
        // Copied instead of cast, because a number can stand at any offset and need not be
        // aligned.
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    std::size_t TakeCount() {
        const auto count = Take<std::int32_t>();
        Require(count >= 0, "negative length");
        return static_cast<std::size_t>(count);
    }

    std::string TakeString() {
        std::uint64_t length = 0;
        for (int i = 0; i < kMaxLengthBytes; ++i) {
            const auto byte = Take<std::uint8_t>();
            // The lowest seven bits come first. For the bytes 0xAC 0x02 the first gives 44 and the
            // second 2 << 7 = 256, together 300.
            length |= static_cast<std::uint64_t>(byte & ~kMoreLengthBytes) << (kLengthBits * i);
            if (byte < kMoreLengthBytes)
                return std::string(TakeBytes(length));
        }
        throw FormatError("malformed string length");
    }

    // Accounts for values before room is made for them.
    void Claim(std::uint64_t count) {
        // Compared before subtracting, as the unsigned budget would otherwise wrap round to a huge
        // one.
        Require(count <= valuesLeft_, "more values than the stream can hold");
        valuesLeft_ -= count;
    }

    // A library record may stand before any other.
    RecordType NextRecord() {
        auto type = Take<RecordType>();
        if (type == RecordType::BinaryLibrary) {
            Require(graph_.Library.empty(), "more than one library");
            libraryId_ = Take<std::int32_t>();
            graph_.Library = TakeString();
            type = Take<RecordType>();
        }
        return type;
    }

    void TakeLibraryId() {
        Require(Take<std::int32_t>() == libraryId_ && !graph_.Library.empty(), "unknown library");
    }

    // An object gets its place when it is first named, which may be before its own record.
    Reference ReferenceTo(std::int32_t id) {
        // For a known id `try_emplace` changes nothing and yields the old index. A new one takes
        // the next index, so `Objects` and `isDefined_` must grow together.
        const auto [entry, isNew] = indexOfId_.try_emplace(id, graph_.Objects.size());
        if (isNew) {
            graph_.Objects.emplace_back();
            isDefined_.push_back(false);
        }
        return {entry->second};
    }

    Type TakeTypeDetails(TypeKind kind) {
        Require(kind <= TypeKind::PrimitiveArray, "unknown kind of type");
        Type type{kind};
        if (kind == TypeKind::Primitive || kind == TypeKind::PrimitiveArray)
            type.Element = Take<Primitive>();
        if (kind == TypeKind::SystemClass || kind == TypeKind::Class)
            type.ClassName = TakeString();
        if (kind == TypeKind::Class)
            TakeLibraryId();
        return type;
    }

    Value TakePrimitive(Primitive type) {
        switch (type) {
        case Primitive::Boolean: {
            // Read as a number first, because a `bool` must not be given any other bit pattern
            // than those of true and false.
            const auto byte = Take<std::uint8_t>();
            Require(byte <= 1, "a boolean is neither true nor false");
            return byte == 1;
        }
        case Primitive::Int16:
            return Take<std::int16_t>();
        case Primitive::Int32:
            return Take<std::int32_t>();
        case Primitive::Single:
            return Take<float>();
        default:
            throw FormatError("unsupported primitive type");
        }
    }

    // Appends the next value, or the next run of nulls.
    void TakeValues(std::vector<Value>& values, const Type& declared, std::size_t room, int depth) {
        // A primitive stands bare in the stream, with no record type before it; its declared type
        // alone says how to read it.
        if (declared.Kind == TypeKind::Primitive) {
            values.push_back(TakePrimitive(declared.Element));
            return;
        }
        switch (const RecordType type = NextRecord()) {
        case RecordType::ObjectNull:
            values.emplace_back();
            break;
        case RecordType::ObjectNullMultiple256:
            AppendNulls(values, Take<std::uint8_t>(), room);
            break;
        case RecordType::ObjectNullMultiple:
            AppendNulls(values, TakeCount(), room);
            break;
        case RecordType::MemberReference:
            values.emplace_back(ReferenceTo(Take<std::int32_t>()));
            break;
        default:
            // `declared` may point into a class that this call moves, so nothing may use it
            // afterwards.
            values.emplace_back(TakeObject(type, depth + 1));
        }
    }

    static void AppendNulls(std::vector<Value>& values, std::size_t count, std::size_t room) {
        // `room` is what the owner still has to fill: with 4 of 10 values read, a run of 6 fits
        // and one of 7 does not. The run needs no `Claim`, since the owner claimed all its values
        // at the start.
        Require(count > 0 && count <= room, "a run of nulls does not fit");
        values.resize(values.size() + count);
    }

    Reference TakeObject(RecordType type, int depth) {
        Require(depth <= kMaxDepth, "objects nested too deeply");
        const auto id = Take<std::int32_t>();
        const Reference reference = ReferenceTo(id);
        Require(!isDefined_[reference.Index], "two objects with one id");
        // Marked before the body is read, so that a record nested in it cannot take the same id.
        isDefined_[reference.Index] = true;
        ++definedCount_;

        Object object = TakeBody(type, id, depth);
        // Stored by index once the body is complete, because nested records can make `Objects`
        // grow and move its elements.
        graph_.Objects[reference.Index] = std::move(object);
        return reference;
    }

    Object TakeBody(RecordType type, std::int32_t id, int depth) {
        switch (type) {
        case RecordType::BinaryObjectString:
            return TakeString();
        case RecordType::ClassWithMembersAndTypes:
            return TakeInstance(TakeClass(id, false), depth);
        case RecordType::SystemClassWithMembersAndTypes:
            return TakeInstance(TakeClass(id, true), depth);
        case RecordType::ClassWithId:
            return TakeInstance(TakeKnownClass(), depth);
        case RecordType::BinaryArray:
            return TakeElements(TakeArrayShape(), depth);
        case RecordType::ArraySinglePrimitive:
            return TakeElements(TakeRowShape(TypeKind::Primitive), depth);
        case RecordType::ArraySingleObject:
            return TakeElements(TakeRowShape(TypeKind::Object), depth);
        case RecordType::ArraySingleString:
            return TakeElements(TakeRowShape(TypeKind::String), depth);
        default:
            throw FormatError("unexpected record type");
        }
    }

    // Names, kinds and details of the members stand in three separate runs, hence the three loops.
    // The kind is parked in `DeclaredType` until its details are read. No room is reserved for the
    // stated count; each name uses up at least one byte, so a false count soon runs out of input.
    std::size_t TakeClass(std::int32_t id, bool isSystem) {
        Class type{TakeString(), isSystem, id < 0};
        for (std::size_t left = TakeCount(); left > 0; --left)
            type.Members.push_back({TakeString()});
        for (Member& member : type.Members)
            member.DeclaredType.Kind = Take<TypeKind>();
        for (Member& member : type.Members)
            member.DeclaredType = TakeTypeDetails(member.DeclaredType.Kind);
        if (!isSystem)
            TakeLibraryId();

        graph_.Classes.push_back(std::move(type));
        // Entered before the instance's values are read, so that a nested instance can already
        // refer to this class.
        return classOfId_[id] = graph_.Classes.size() - 1;
    }

    std::size_t TakeKnownClass() {
        const auto found = classOfId_.find(Take<std::int32_t>());
        Require(found != classOfId_.end(), "instance of an undescribed class");
        return found->second;
    }

    Instance TakeInstance(std::size_t classIndex, int depth) {
        Instance instance{classIndex};
        const std::size_t count = graph_.Classes[classIndex].Members.size();
        Claim(count);
        while (instance.Values.size() < count) {
            // Looked up each time, because a nested record can add a class and move the others.
            const Type& type = graph_.Classes[classIndex].Members[instance.Values.size()].DeclaredType;
            TakeValues(instance.Values, type, count - instance.Values.size(), depth);
        }
        return instance;
    }

    Array TakeRowShape(TypeKind kind) {
        // The length stands before the element type, so it must be taken first.
        const std::size_t length = TakeCount();
        return {TakeTypeDetails(kind), {length}};
    }

    Array TakeArrayShape() {
        const auto shape = Take<ArrayShape>();
        const std::size_t rank = TakeCount();
        Require(shape <= ArrayShape::Rectangular, "unsupported array shape");
        // All three shapes may have one dimension, but only a rectangular one may have two.
        Require(rank == 1 || (shape == ArrayShape::Rectangular && rank == kMaxRank), "unsupported array rank");
        Array array;
        while (array.Lengths.size() < rank)
            array.Lengths.push_back(TakeCount());
        array.ElementType = TakeTypeDetails(Take<TypeKind>());
        return array;
    }

    Array TakeElements(Array array, int depth) {
        // Two lengths below 2^31 have a product below 2^62, so 64 bits cannot overflow. If either
        // is 0, no values are read.
        std::uint64_t count = 1;
        for (std::size_t length : array.Lengths)
            count *= length;
        // Must come before `reserve`, or a few bytes could ask for any amount of memory.
        Claim(count);
        array.Values.reserve(count);
        while (array.Values.size() < count)
            TakeValues(array.Values, array.ElementType, count - array.Values.size(), depth);
        return array;
    }

    std::string_view rest_;
    std::size_t valuesLeft_;
    Graph graph_;
    std::int32_t libraryId_ = 0;
    std::unordered_map<std::int32_t, std::size_t> indexOfId_;
    std::unordered_map<std::int32_t, std::size_t> classOfId_;
    std::vector<bool> isDefined_;
    std::size_t definedCount_ = 0;
};

}  // namespace

Graph Read(std::string_view bytes) {
    return Reader(bytes).Run();
}

}  // namespace parapet::nrbf
