# The sources of each layer, by name, relative to src/ (no globbing: a file
# added is listed here, and a .cpp in no list fails the configure).
# Included by the top-level CMakeLists.txt and by tests/fuzz/. Each layer is
# a library of its own, linked to the one below it (see CMakeLists.txt).

# The lowest layer, what every layer above it shares: UTF-8, code page 437,
# writing a whole buffer, the link walk, the ending signals.
set(GLIMWORK_BASE_SOURCES
    base/cp437.cpp
    base/ending_signals.cpp
    base/path_parts.cpp
    base/trusted_links.cpp
    base/utf8.cpp
    base/write_all.cpp)

# The book, its files, its lock and the names it goes by.
set(GLIMWORK_BOOK_SOURCES
    book/book_lock.cpp
    book/book_name.cpp
    book/emergency_copy.cpp
    book/file_reading.cpp
    book/file_writing.cpp
    book/number_text.cpp
    book/posix_file_store.cpp
    book/puzzle_book.cpp
    book/puzzle_file.cpp
    book/quoted_text.cpp
    book/settings_file.cpp
    book/text_reader.cpp)

# Enciphering a page, and the random source behind its keys.
set(GLIMWORK_CIPHER_SOURCES
    cipher/page_cipher.cpp
    cipher/page_cipher_check.cpp
    cipher/system_random.cpp)

# The check: word lists, the language model and the search of readings.
set(GLIMWORK_SOLVER_SOURCES
    solver/book_check.cpp
    solver/chain_bound.cpp
    solver/check_resources.cpp
    solver/cipher_puzzle.cpp
    solver/clue_search.cpp
    solver/difficulty.cpp
    solver/duplicate_pages.cpp
    solver/language_model.cpp
    solver/letter_prices.cpp
    solver/model_bounds.cpp
    solver/near_readings.cpp
    solver/page_solutions.cpp
    solver/page_words.cpp
    solver/ranked_readings.cpp
    solver/reading_search.cpp
    solver/word_list.cpp)

# The terminal: its description, modes and keys, and the PC screen drawn on it.
set(GLIMWORK_CONSOLE_SOURCES
    console/ansi_colours.cpp
    console/console.cpp
    console/escape_delay.cpp
    console/key_decoder.cpp
    console/key_sequences.cpp
    console/locale_encoding.cpp
    console/pc_screen.cpp
    console/screen_writer.cpp
    console/terminal_description.cpp
    console/terminal_modes.cpp
    console/terminal_signals.cpp
    console/tty_terminal.cpp
    console/window_view.cpp)

# The printer: its device, command or file, and the ESC/P lines.
set(GLIMWORK_HARDCOPY_SOURCES
    hardcopy/byte_writer.cpp
    hardcopy/command_printer.cpp
    hardcopy/device_printer.cpp
    hardcopy/printed_lines.cpp
    hardcopy/printer_choice.cpp)

# The editing session: its keys, commands, painting and help.
set(GLIMWORK_EDITOR_SOURCES
    editor/check_page.cpp
    editor/colour_commands.cpp
    editor/create_cipher.cpp
    editor/edit_loop.cpp
    editor/editing_commands.cpp
    editor/failed_save.cpp
    editor/file_failure_words.cpp
    editor/frame_notice.cpp
    editor/help_blocks.cpp
    editor/help_parts.cpp
    editor/help_screen.cpp
    editor/key_table.cpp
    editor/painting.cpp
    editor/print_command.cpp
    editor/printer_notice.cpp
    editor/save_and_quit.cpp
    editor/undo_command.cpp
    editor/undo_history.cpp
    editor/window_layout.cpp)

# The start-up of the editor, all but main().
set(GLIMWORK_SHELL_SOURCES
    shell/command_line.cpp
    shell/fatal_report.cpp
    shell/load_files.cpp
    shell/start_up.cpp
    shell/title_screen.cpp)

# glimbook, the companion command, all but its main().
set(GLIMWORK_GLIMBOOK_SOURCES
    glimbook/add_command.cpp
    glimbook/book_argument.cpp
    glimbook/book_loading.cpp
    glimbook/check_command.cpp
    glimbook/check_json.cpp
    glimbook/check_options.cpp
    glimbook/check_report.cpp
    glimbook/check_words.cpp
    glimbook/clear_quotations.cpp
    glimbook/descriptor_output.cpp
    glimbook/dispatcher.cpp
    glimbook/display_text.cpp
    glimbook/editor_characters.cpp
    glimbook/file_saving.cpp
    glimbook/html_command.cpp
    glimbook/html_page.cpp
    glimbook/html_script.cpp
    glimbook/html_style.cpp
    glimbook/input_reading.cpp
    glimbook/library_messages.cpp
    glimbook/list_command.cpp
    glimbook/option_parser.cpp
    glimbook/output_target.cpp
    glimbook/page_selection.cpp
    glimbook/page_text.cpp
    glimbook/paper_size.cpp
    glimbook/patristocrat.cpp
    glimbook/pdf_command.cpp
    glimbook/pdf_document.cpp
    glimbook/pdf_output.cpp
    glimbook/printable_puzzles.cpp
    glimbook/puzzle_notes.cpp
    glimbook/quotation_filling.cpp
    glimbook/quotation_reader.cpp
    glimbook/sheet_measures.cpp
    glimbook/sheet_options.cpp
    glimbook/sheet_plan.cpp
    glimbook/subcommand_table.cpp
    glimbook/text_command.cpp
    glimbook/text_style.cpp)

# The two programs' main(), and glimbook's word to the leak checker of the
# sanitizer build.
set(GLIMWORK_MAIN_SOURCES main.cpp)
set(GLIMBOOK_MAIN_SOURCES glimbook/main.cpp)
set(GLIMBOOK_SANITIZER_SOURCES glimbook/sanitizer/leak_suppressions.cpp)
