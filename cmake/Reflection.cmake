# tidewake_reflect(<target> <module> <header root>)
# Runs the header tool over every header under <header root>, writing X.generated.h and X.gen.cpp side by side for
# each header X.h. The tool runs again whenever a header changes, but rewrites only the files whose text changes, so
# touching a header recompiles its own X.gen.cpp and what includes it, nothing else.
function(tidewake_reflect Target Module HeaderRoot)
    file(GLOB_RECURSE Headers CONFIGURE_DEPENDS ${HeaderRoot}/*.h)
    set(GeneratedRoot ${CMAKE_BINARY_DIR}/Generated/${Module})
    set(GeneratedInc ${GeneratedRoot}/Inc)
    set(GeneratedHeaders)
    set(GeneratedSources)
    foreach(Header IN LISTS Headers)
        get_filename_component(Base ${Header} NAME_WE)
        list(APPEND GeneratedHeaders ${GeneratedInc}/${Base}.generated.h)
        list(APPEND GeneratedSources ${GeneratedInc}/${Base}.gen.cpp)
    endforeach()
    set(ListFile ${GeneratedRoot}/${Module}.headers)
    string(REPLACE ";" "\n" HeaderLines "${Headers}")
    file(WRITE ${ListFile}.in "${HeaderLines}\n")
    configure_file(${ListFile}.in ${ListFile} COPYONLY)
    set(Package "/Script/${Module}")
    add_custom_command(
        OUTPUT ${GeneratedHeaders} ${GeneratedSources}
        COMMAND tidewake-header-tool --package ${Package} --root ${HeaderRoot} --output ${GeneratedInc}
                --headers ${ListFile}
        DEPENDS tidewake-header-tool ${Headers} ${ListFile}
        COMMENT "Generating reflection data for ${Module}"
        VERBATIM)
    # A target of its own, so that modules which see these headers wait for them and not for the whole library.
    add_custom_target(${Module}Reflection DEPENDS ${GeneratedHeaders} ${GeneratedSources})
    add_dependencies(${Target} ${Module}Reflection)
    target_sources(${Target} PRIVATE ${GeneratedSources})
    target_include_directories(${Target} PUBLIC ${GeneratedInc} PRIVATE ${HeaderRoot})
endfunction()
