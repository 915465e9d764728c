-- For tests/app/KillTest.cpp: a start that ends of itself once the game has loaded.
enter_game()
