# The version of each word base, read by the base build, the game's store and
# the tests. Raise one whenever its list changes in a release, so installed
# bases are upgraded (passed words carried over by id).
set(STARLOOM_EN_WORDS_VERSION 3)
set(STARLOOM_RU_WORDS_VERSION 5)
