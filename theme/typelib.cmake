# The type library of the COM classes: UISettings.idl compiled with widl at build time.
# The generated header serves the sources (and the tests through the public include
# folder); the .tlb is embedded by QvUISettings.rc as the TYPELIB resource.
find_program(QV_WIDL ${TOOLCHAIN_PREFIX}-widl REQUIRED)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(qv_widl_target --win64)
else()
  set(qv_widl_target --win32)
endif()
find_path(QV_WIDL_IDL_DIR oaidl.idl
  PATHS /usr/include/wine/wine/windows /usr/include/wine/windows
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_path(QV_STDOLE2_DIR stdole2.tlb
  PATHS /usr/lib/i386-linux-gnu/wine/i386-windows /usr/lib/wine/i386-windows /opt/wine-stable/lib/wine/i386-windows
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(qv_typelib_dir ${CMAKE_CURRENT_BINARY_DIR}/typelib)
set(qv_typelib_header ${qv_typelib_dir}/UISettings_h.h)
set(qv_typelib_tlb ${qv_typelib_dir}/UISettings.tlb)
set(qv_typelib_idl ${CMAKE_CURRENT_SOURCE_DIR}/UISettings.idl)

add_custom_command(
  OUTPUT ${qv_typelib_header} ${qv_typelib_tlb}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${qv_typelib_dir}
  COMMAND ${QV_WIDL} ${qv_widl_target} -I${QV_WIDL_IDL_DIR} -L${QV_STDOLE2_DIR}
          -h -H ${qv_typelib_header} -t -T ${qv_typelib_tlb} ${qv_typelib_idl}
  DEPENDS ${qv_typelib_idl}
  COMMENT "Compiling the UISettings type library"
  VERBATIM)

target_sources(QvUISettings PRIVATE ${qv_typelib_header} ${qv_typelib_tlb})
target_include_directories(QvUISettings PUBLIC ${qv_typelib_dir})

# The resource script embeds the .tlb and the built-in theme; rebuild it when they change.
file(GLOB qv_theme_resource_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/QvUISettings/*.xml)
set_source_files_properties(${PROJECT_SOURCE_DIR}/resources/QvUISettings/QvUISettings.rc
  PROPERTIES OBJECT_DEPENDS "${qv_typelib_tlb};${qv_theme_resource_files}")
