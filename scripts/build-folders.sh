# Sourced by the scripts that build. A build folder left by a run as root
# cannot be written by a later run as an ordinary user; say so plainly
# instead of letting CMake fail half-way.
#   require_writable_build_folders FOLDER...
require_writable_build_folders() {
    local folder
    for folder in "$@"; do
        if [ -e "$folder" ] && ! [ -w "$folder" ]; then
            echo "$folder/ belongs to $(stat -c %U "$folder"), not to you: it was made by a run as" >&2
            echo "another user (root?). Remove it (sudo rm -rf $folder) and run again." >&2
            exit 1
        fi
    done
}
