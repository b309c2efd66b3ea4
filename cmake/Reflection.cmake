# tidewake_reflect(<target> <module> <header root>)
# Runs the header tool over every header under <header root>: one <Header>.generated.h per header and one
# <module>.gen.cpp holding the module's reflection data, rebuilt whenever a header changes.
function(tidewake_reflect Target Module HeaderRoot)
    file(GLOB_RECURSE Headers CONFIGURE_DEPENDS ${HeaderRoot}/*.h)
    set(GeneratedRoot ${CMAKE_BINARY_DIR}/Generated/${Target})
    set(GeneratedInc ${GeneratedRoot}/${Module}/Inc)
    set(GenCpp ${GeneratedRoot}/${Module}.gen.cpp)
    set(Outputs ${GenCpp})
    foreach(Header IN LISTS Headers)
        get_filename_component(Base ${Header} NAME_WE)
        list(APPEND Outputs ${GeneratedInc}/${Base}.generated.h)
    endforeach()
    set(ListFile ${GeneratedRoot}/${Module}.headers)
    string(REPLACE ";" "\n" HeaderLines "${Headers}")
    file(WRITE ${ListFile}.in "${HeaderLines}\n")
    configure_file(${ListFile}.in ${ListFile} COPYONLY)
    set(Package "/Script/${Module}")
    add_custom_command(
        OUTPUT ${Outputs}
        COMMAND tidewake-header-tool --package ${Package} --root ${HeaderRoot} --output ${GeneratedInc}
                --gen-cpp ${GenCpp} --headers ${ListFile}
        DEPENDS tidewake-header-tool ${Headers} ${ListFile}
        COMMENT "Generating reflection data for ${Module}"
        VERBATIM)
    target_sources(${Target} PRIVATE ${GenCpp})
    target_include_directories(${Target} PUBLIC ${GeneratedInc} PRIVATE ${HeaderRoot})
endfunction()
