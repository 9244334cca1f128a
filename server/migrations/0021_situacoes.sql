-- Events of the day for the weather generator, by where the party is. Reference rows:
-- signed-in users read them, no client writes them; new rows come with migrations.
CREATE TABLE comum.situacoes (
  ID INTEGER PRIMARY KEY,
  LOCAL TEXT NOT NULL CHECK (LOCAL IN ('Estrada', 'Barco', 'Cidade', 'Qualquer')),
  SITUACAO TEXT NOT NULL
);
CREATE INDEX comum.situacoes_local ON situacoes (LOCAL);

INSERT INTO comum.situacoes (ID, LOCAL, SITUACAO) VALUES
  (1, 'Estrada', 'Uma ponte de madeira caiu com a chuva da noite; o vau mais próximo fica a meio dia de marcha.'),
  (2, 'Estrada', 'Uma carroça de mercadores está atolada na lama e o condutor oferece pagamento por ajuda.'),
  (3, 'Estrada', 'Pegadas frescas de um grupo grande atravessam a estrada e somem na mata.'),
  (4, 'Estrada', 'Um posto de pedágio improvisado bloqueia o caminho; os guardas não mostram brasão algum.'),
  (5, 'Estrada', 'Um peregrino ferido pede escolta até o próximo templo.'),
  (6, 'Barco', 'Uma calmaria repentina deixa o barco parado; a água doce terá de ser racionada.'),
  (7, 'Barco', 'Um tripulante jura ter visto uma sombra enorme passar sob o casco durante a noite.'),
  (8, 'Barco', 'Destroços de outra embarcação boiam à deriva, com um baú ainda preso a uma tábua.'),
  (9, 'Barco', 'A corda da âncora amanhece cortada e ninguém admite ter estado no convés.'),
  (10, 'Barco', 'Um bando de gaivotas segue o barco o dia todo; os marinheiros dizem que é presságio de tempestade.'),
  (11, 'Cidade', 'Dia de feira: a praça está lotada e os preços de comida caem um pouco.'),
  (12, 'Cidade', 'A guarda anuncia toque de recolher depois de um roubo no cofre do conselho.'),
  (13, 'Cidade', 'Um arauto convoca voluntários para caçar uma fera que ataca os rebanhos dos arredores.'),
  (14, 'Cidade', 'Um incêndio numa estalagem do porto espalha fumaça por todo o bairro baixo.'),
  (15, 'Cidade', 'Uma trupe de artistas chega à cidade e monta palco ao lado do templo.'),
  (16, 'Qualquer', 'Um eclipse parcial escurece o céu por alguns minutos ao meio-dia.'),
  (17, 'Qualquer', 'Um mensageiro procura o grupo com uma carta lacrada de um velho conhecido.'),
  (18, 'Qualquer', 'Uma estrela cadente risca o céu à noite e cai não muito longe dali.'),
  (19, 'Qualquer', 'Um dos animais de carga adoece e rende metade do normal durante o dia.'),
  (20, 'Qualquer', 'Um sonho estranho e igual visita todos do grupo na mesma noite.');
