# The program finds its data from where it stands, so the prefix may be moved afterwards.
install(TARGETS quillary DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/data/ DESTINATION share/quillary)
install(FILES packaging/quillary.desktop DESTINATION share/applications)
install(FILES assets/resources/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME quillary.svg)
