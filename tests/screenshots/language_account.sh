# Sourced by the screenshot scripts. A new player whose system speaks Simplified Chinese starts
# in English, so its account is made with a first headless sign-in and switched to Simplified
# Chinese (language 5) with ACCOUNT_SEED.
# Usage: prepare_language_account SALTLINE ACCOUNT_SEED DATA_HOME LOCALE
prepare_language_account() {
  local saltline=$1 seed_tool=$2 data_home=$3 locale=$4
  [ "${locale%%.*}" = zh_CN ] || return 0
  XDG_DATA_HOME="$data_home" LC_ALL="$locale" "$saltline" --headless --seed 1 --frames 5 >/dev/null
  "$seed_tool" --db "sqlite:$data_home/saltline/server.db" --lang 5
}
