-- The character a player's copy last joined a combat with (see the shared migration).
ALTER TABLE logins.usuario ADD COLUMN AUTO TEXT COLLATE "C";
