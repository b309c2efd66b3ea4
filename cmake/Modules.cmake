# One static library per module, as the engine's module rules build them.
#
#   tidewake_engine_module(<Name> [DEPENDS <module>...] [PRIVATE_DEPENDS <module>...] [ROOT <folder>]
#                          [LIBRARIES <target>...] [EXCLUDE <regex>] [NO_REFLECTION])
#       An engine module under Engine/Source/Runtime/<Name> unless ROOT names another folder.
#   tidewake_module(<Name> ROOT <folder> [same options])
#       Any other module (the game module, the host).
#
# A folder with Public/ and Private/ compiles Private/*.cpp and shows only Public/ to others; a folder without them
# compiles and shows all of itself. A module sees its own headers and the shown headers of the modules it declares:
# DEPENDS are shown on to whoever declares this module (the engine's public dependencies), PRIVATE_DEPENDS are not.
# Declare a module after the modules it declares. Reflection is generated for the shown headers unless
# NO_REFLECTION is given. Programs link modules with tidewake_link_modules(<target> PRIVATE <module>...), which
# adds what those declare and links it all whole, because reflection registers itself from static initialisers.

# Modules see each other's headers but do not link each other: a program links every module it needs once, whole
# (tidewake_link_modules), because the same archive linked whole twice defines everything twice.
function(_tidewake_see Target Scope Module)
    if(NOT TARGET ${Module})
        message(FATAL_ERROR "${Target} declares ${Module}, which is not declared before it")
    endif()
    target_include_directories(${Target} ${Scope} $<TARGET_PROPERTY:${Module},INTERFACE_INCLUDE_DIRECTORIES>)
    get_target_property(Libraries ${Module} TIDEWAKE_SHOWN_LIBRARIES)
    target_link_libraries(${Target} ${Scope} ${Libraries})
    # The generated headers it shows exist before anything that sees them compiles; waiting for the generation
    # only, not the whole library, lets a change to one module's header rebuild its dependents at once.
    get_target_property(Reflection ${Module} TIDEWAKE_SHOWN_REFLECTION)
    if(Reflection)
        add_dependencies(${Target} ${Reflection})
    endif()
endfunction()

# Links the modules and every module they declare, each once and whole: <Target> <PUBLIC|PRIVATE> <module>...
function(tidewake_link_modules Target Scope)
    set(Pending ${ARGN})
    set(Closure)
    while(Pending)
        list(POP_FRONT Pending Module)
        if(NOT Module IN_LIST Closure)
            list(APPEND Closure ${Module})
            get_target_property(Declared ${Module} TIDEWAKE_DEPENDS)
            list(APPEND Pending ${Declared})
        endif()
    endwhile()
    set(Items)
    foreach(Module IN LISTS Closure)
        list(APPEND Items "$<LINK_LIBRARY:WHOLE_ARCHIVE,${Module}>")
    endforeach()
    target_link_libraries(${Target} ${Scope} ${Items})
endfunction()

function(tidewake_module Name)
    cmake_parse_arguments(PARSE_ARGV 1 Arg "NO_REFLECTION" "ROOT" "DEPENDS;PRIVATE_DEPENDS;LIBRARIES;EXCLUDE")
    if(NOT Arg_ROOT)
        message(FATAL_ERROR "tidewake_module(${Name}): ROOT is required")
    endif()
    cmake_path(ABSOLUTE_PATH Arg_ROOT BASE_DIRECTORY ${PROJECT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE Root)
    string(REGEX REPLACE "/$" "" Root "${Root}")
    if(IS_DIRECTORY ${Root}/Public)
        set(Shown ${Root}/Public)
        file(GLOB_RECURSE Sources CONFIGURE_DEPENDS ${Root}/Private/*.cpp)
    else()
        set(Shown ${Root})
        file(GLOB_RECURSE Sources CONFIGURE_DEPENDS ${Root}/*.cpp)
    endif()
    foreach(Pattern IN LISTS Arg_EXCLUDE)
        list(FILTER Sources EXCLUDE REGEX "${Pattern}")
    endforeach()
    add_library(${Name} STATIC ${Sources} ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
    target_include_directories(${Name} PUBLIC ${Shown})
    target_compile_options(${Name} PRIVATE ${TIDEWAKE_WARNINGS})
    target_link_libraries(${Name} PUBLIC ${Arg_LIBRARIES})
    set(ShownLibraries ${Arg_LIBRARIES})
    foreach(Module IN LISTS Arg_DEPENDS)
        _tidewake_see(${Name} PUBLIC ${Module})
        get_target_property(Libraries ${Module} TIDEWAKE_SHOWN_LIBRARIES)
        list(APPEND ShownLibraries ${Libraries})
    endforeach()
    foreach(Module IN LISTS Arg_PRIVATE_DEPENDS)
        _tidewake_see(${Name} PRIVATE ${Module})
    endforeach()
    set(ShownReflection)
    if(NOT Arg_NO_REFLECTION)
        tidewake_reflect(${Name} ${Name} ${Shown})
        list(APPEND ShownReflection ${Name}Reflection)
    endif()
    foreach(Module IN LISTS Arg_DEPENDS)
        get_target_property(Reflection ${Module} TIDEWAKE_SHOWN_REFLECTION)
        list(APPEND ShownReflection ${Reflection})
    endforeach()
    list(REMOVE_DUPLICATES ShownLibraries)
    list(REMOVE_DUPLICATES ShownReflection)
    set_target_properties(${Name} PROPERTIES
        TIDEWAKE_DEPENDS "${Arg_DEPENDS};${Arg_PRIVATE_DEPENDS}"
        TIDEWAKE_SHOWN_LIBRARIES "${ShownLibraries}"
        TIDEWAKE_SHOWN_REFLECTION "${ShownReflection}")
endfunction()

function(tidewake_engine_module Name)
    cmake_parse_arguments(PARSE_ARGV 1 Arg "" "ROOT" "")
    if(NOT Arg_ROOT)
        set(Arg_ROOT Engine/Source/Runtime/${Name})
    endif()
    tidewake_module(${Name} ROOT ${Arg_ROOT} ${Arg_UNPARSED_ARGUMENTS})
endfunction()
