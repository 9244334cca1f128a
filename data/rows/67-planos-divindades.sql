-- Planes (NOME is the entry of the world editor's plane list, PLANO the short name the
-- creature editor lists) and the pantheon of the Valdória setting
-- with its domains, races and classes. Every alignment and every domain has a deity.

INSERT INTO planos (ID,PLANO,BUSCA,NOME,TIPO,TEMPO,TAMANHO,GRAVIDADE,TENDENCIA,ID_FON,ID_CEN,PAGINA,DESCRICAO) VALUES
(1,'Árvore dos Mundos','arvore dos mundos','A Árvore dos Mundos','Cosmologia Alternativa','Normal','Infinito','Normal','Neutro [suave]',1,1,NULL,'Cosmologia em que os mundos pendem dos galhos e raízes de uma árvore colossal; viajar entre eles é subir ou descer pelo tronco.
Magia: Normal'),
(2,'Cúpula da Criação','cupula da criacao','A Cúpula da Criação','Plano Exterior','Normal','Infinito','Normal','Neutro [suave]',1,1,NULL,'Abóbada onde as forças que moldaram o mundo ainda trabalham; a matéria obedece à vontade de quem tem poder suficiente.
Magia: Ativada, ampliada (magias de criação).'),
(3,'Morada dos Deuses','morada dos deuses','A Morada dos deuses','Plano Exterior','Atemporal','Infinito','Normal','Neutro [suave]',1,1,NULL,'Reino em que as divindades mantêm os seus palácios; mortais só chegam convidados ou por grande feito.
Magia: Normal'),
(4,'Terra dos Mortos','terra dos mortos','A Terra dos Mortos','Plano Exterior','Normal','Infinito','Normal','Neutro [forte]',1,1,NULL,'Planície sem sol para onde seguem as almas; os vivos enfraquecem ali a cada dia.
Magia: Restrita, impedida (cura e energia positiva).'),
(5,'Elíseo','eliseo','Abençoados Campos do Elíseo','Plano Exterior','Normal','Infinito','Normal','Bom[forte]',1,1,NULL,'Campos e rios de paz absoluta; a bondade é tão forte que visitantes relutam em partir.
Magia: Ativada, ampliada (magias boas).'),
(6,'Arco Celestial','arco celestial','Arco Celestial da jornada diurna do sol','Cosmologia Alternativa','Normal','Infinito','Leve','Bom [suave]',1,1,NULL,'O caminho percorrido pelo sol a cada dia, numa cosmologia em que o céu é uma estrada.
Magia: Ativada, ampliada (fogo e luz).'),
(7,'Doze Horas da Noite','doze horas da noite','As Doze Horas da Noite','Cosmologia Alternativa','Fluido','Infinito','Normal','Neutro [suave]',1,1,NULL,'Doze regiões atravessadas pelo sol durante a noite, cada uma guardada por seus próprios perigos.
Magia: Ativada, ampliada (trevas).'),
(8,'Abismo','abismo','Camadas Infinitas do Abismo','Plano Exterior','Normal','Infinito','Normal','Caótico e Mau [forte]',1,1,NULL,'Camadas sem fim de caos e crueldade, lar dos demônios.
Magia: Normal'),
(9,'Aqueronte','aqueronte','Campo de Batalha Infernal do Aqueronte','Plano Exterior','Normal','Infinito','Direcional Objetiva','Leal [suave]',1,1,NULL,'Cubos de ferro flutuantes onde exércitos lutam uma guerra eterna.
Magia: Normal'),
(10,'Campos Elísios','campos elisios','Campos Elísios ou Campos da Paz','Cosmologia Alternativa','Normal','Infinito','Normal','Bom [suave]',1,1,NULL,'Descanso dos heróis numa cosmologia antiga; banquetes e jogos sem fim.
Magia: Normal'),
(11,'Limbo','limbo','Caos Eternamente Mutável do Limbo','Plano Exterior','Normal','Infinito','Direcional Subjetiva','Caótico [forte]',1,1,NULL,'Turbilhão de matéria e energia que só toma forma pela vontade de quem está ali.
Magia: Confusa.'),
(12,'Arbórea','arborea','Clareiras Olímpicas de Arbórea','Plano Exterior','Normal','Infinito','Normal','Caótico e Bom [forte]',1,1,NULL,'Florestas exuberantes e paixões intensas; lar de seres celestiais caóticos.
Magia: Normal'),
(13,'Cosmologia Alternativa','cosmologia alternativa','Cosmologia Alternativa','Cosmologia Alternativa','Normal','Infinito','Normal','Neutro [suave]',1,1,NULL,'Modelo de planos próprio da campanha, definido pelo mestre.
Magia: Normal'),
(14,'Hades','hades','Desertos Cinzentos de Hades','Plano Exterior','Normal','Infinito','Normal','Mau [forte]',1,1,NULL,'Terras cinzentas que drenam cor, alegria e vontade; visitantes perdem a esperança.
Magia: Restrita, impedida (emoções).'),
(15,'Terras Exteriores','terras exteriores','Domínio Concordante das Terras Exteriores','Plano Exterior','Normal','Infinito','Normal','Neutro [suave]',1,1,NULL,'Plano de equilíbrio entre todos os planos exteriores, com portais para cada um deles.
Magia: Restrita, limitada (perto do centro).'),
(16,'Ysgard','ysgard','Domínios Heróicos de Ysgard','Plano Exterior','Normal','Infinito','Normal','Caótico e Bom [suave]',1,1,NULL,'Terras de guerreiros onde os caídos em batalha se levantam a cada amanhecer.
Magia: Normal'),
(17,'Espaço','espaco','Espaço','Plano Material','Normal','Infinito','Inesistente','Neutro [suave]',1,1,NULL,'O vazio entre os mundos do plano material.
Magia: Normal'),
(18,'Geena','geena','Eternidade Gélida da Geena','Plano Exterior','Normal','Infinito','Normal','Leal e Mau [suave]',1,1,NULL,'Montanhas vulcânicas e gélidas onde mercenários infernais negociam almas.
Magia: Restrita, impedida (cura).'),
(19,'Terras Selvagens','terras selvagens','Florestas das terras Selvagens','Plano Exterior','Normal','Infinito','Normal','Caótico e Bom [suave]',1,1,NULL,'Florestas, pântanos e savanas primordiais, lar dos espíritos animais.
Magia: Ativada, ampliada (magias de animais e plantas).'),
(20,'Olimpo','olimpo','Montanha do Olimpo','Cosmologia Alternativa','Normal','Finito','Normal','Caótico e Bom [suave]',1,1,NULL,'Montanha sagrada onde uma família de deuses mantém a sua corte.
Magia: Normal'),
(21,'Mundo dos Espíritos','mundo dos espiritos','Mundo dos Espíritos','Plano de Transição','Fluido','Infinito','Normal','Neutro [suave]',1,1,NULL,'Reflexo do mundo material povoado pelos espíritos da natureza e dos antepassados.
Magia: Ativada, ampliada (adivinhação).'),
(22,'Mecânus','mecanus','Nirvana Tecnológico de Mecânus','Plano Exterior','Normal','Infinito','Normal','Leal [forte]',1,1,NULL,'Engrenagens gigantescas que giram em perfeita ordem.
Magia: Normal'),
(23,'Baator','baator','Nove Infernos de Baator','Plano Exterior','Normal','Infinito','Normal','Leal e Mau [forte]',1,1,NULL,'Nove camadas de tirania governadas pelos diabos.
Magia: Normal'),
(24,'Consenso dos Deuses','consenso dos deuses','O consenso dos deuses','Cosmologia Alternativa','Atemporal','Infinito','Normal','Neutro [suave]',1,1,NULL,'Assembleia onde as divindades de um panteão decidem o destino dos mortais.
Magia: Normal'),
(25,'Mundo Espiritual','mundo espiritual','O Mundo Espiritual','Cosmologia Alternativa','Fluido','Infinito','Leve','Neutro [suave]',1,1,NULL,'Cosmologia em que cada lugar e objeto tem um espírito que pode ser visitado.
Magia: Normal'),
(26,'Plano Vivo','plano vivo','O Plano Vivo','Semiplano','Normal','Finito','Normal','Neutro [suave]',1,1,NULL,'Semiplano que é, ele mesmo, uma criatura imensa e consciente.
Magia: Normal'),
(27,'Vale Oculto','vale oculto','O Vale Oculto','Semiplano','Fluido','Finito','Normal','Bom [suave]',1,1,NULL,'Refúgio escondido cujo acesso só se abre em certas noites.
Magia: Normal'),
(28,'Olhos do Céu','olhos do ceu','Os Olhos do Céu','Cosmologia Alternativa','Normal','Infinito','Leve','Neutro [suave]',1,1,NULL,'Estrelas que observam o mundo; quem chega ali vê os acontecimentos abaixo.
Magia: Ativada, ampliada (adivinhação).'),
(29,'Bitopia','bitopia','Paraísos Gêmeos de Bitopia','Plano Exterior','Normal','Infinito','Normal','Bom [suave]',1,1,NULL,'Duas camadas paralelas de campos cultivados e montanhas selvagens, voltadas uma para a outra.
Magia: Normal'),
(30,'Astral','astral','Plano Astral','Plano de Transição','Atemporal','Infinito','Direcional Subjetiva','Neutro [suave]',1,1,NULL,'Vazio prateado que liga todos os planos; ali não se envelhece, não se tem fome nem sede.
Magia: Ativada.'),
(31,'Energia Negativa','energia negativa','Plano da Energia Negativa','Plano Interior','Normal','Infinito','Inesistente','Neutro [suave]',1,1,NULL,'Vazio escuro que suga a vida; os vivos ganham níveis negativos a cada rodada.
Magia: Restrita, impedida (energia positiva).'),
(32,'Energia Positiva','energia positiva','Plano da Energia Positiva','Plano Interior','Normal','Infinito','Inesistente','Neutro [suave]',1,1,NULL,'Luz ofuscante que cura e enche de vida até explodir quem fica tempo demais.
Magia: Ativada, ampliada (cura).'),
(33,'Sombras','sombras','Plano das Sombras','Plano de Transição','Normal','Infinito','Normal','Neutro [suave]',1,1,NULL,'Cópia sombria do mundo material, usada para viagens rápidas.
Magia: Ativada/Restrita, ampliada (sombras e trevas); impedida (luz e fogo).'),
(34,'Energia Temporal','energia temporal','Plano de Energia Temporal','Semiplano','Erratico e Atemporal','Infinito','Leve','Neutro [suave]',1,1,NULL,'Correntes de tempo em que passado e futuro se misturam.
Magia: Confusa, selvagem (magias de tempo).'),
(35,'Espelhos','espelhos','Plano dos Espelhos','Semiplano','Fluido','Finito','Normal','Neutro [suave]',1,1,NULL,'Corredores por trás dos espelhos, onde cada viajante encontra a sua imagem invertida.
Magia: Normal'),
(36,'Elemental da Água','elemental da agua','Plano Elemental da Água','Plano Interior','Normal','Infinito','Inesistente','Neutro [suave]',1,1,NULL,'Oceano sem fim e sem superfície.
Magia: Ativada/Restrita, ampliada (água); impedida (fogo).'),
(37,'Elemental da Madeira','elemental da madeira','Plano Elemental da Madeira','Cosmologia Alternativa','Normal','Infinito','Normal','Neutro [suave]',1,1,NULL,'Elemento da madeira de uma cosmologia de cinco elementos: florestas que crescem sem parar.
Magia: Ativada, ampliada (plantas).'),
(38,'Elemental da Terra','elemental da terra','Plano Elemental da Terra','Plano Interior','Normal','Infinito','Normal','Neutro [suave]',1,1,NULL,'Rocha sólida atravessada por veios de metal e gemas.
Magia: Ativada/Restrita, ampliada (terra); impedida (ar).'),
(39,'Elemental do Ar','elemental do ar','Plano Elemental do Ar','Plano Interior','Normal','Infinito','Direcional Subjetiva','Neutro [suave]',1,1,NULL,'Céu infinito de ventos e nuvens.
Magia: Ativada/Restrita, ampliada (ar); impedida (terra).'),
(40,'Elemental do Fogo','elemental do fogo','Plano Elemental do Fogo','Plano Interior','Normal','Infinito','Normal','Neutro [suave]',1,1,NULL,'Chamas eternas que queimam quem não tem proteção.
Magia: Ativada/Restrita, ampliada (fogo); impedida (água).'),
(41,'Elemental do Frio','elemental do frio','Plano Elemental do Frio','Cosmologia Alternativa','Normal','Infinito','Normal','Neutro [suave]',1,1,NULL,'Gelo e ventos cortantes de uma cosmologia alternativa.
Magia: Ativada/Restrita, ampliada (frio); impedida (fogo).'),
(42,'Etéreo','etereo','Plano Etéreo','Plano de Transição','Normal','Infinito','Inesistente','Neutro [suave]',1,1,NULL,'Névoa cinzenta que coexiste com o plano material; quem está ali vê o mundo, mas não o toca.
Magia: Normal'),
(43,'Material','material','Plano Material','Plano Material','Normal','Infinito','Normal','Neutro [suave]',1,1,NULL,'O mundo dos mortais, onde se passa a maioria das campanhas.
Magia: Normal'),
(44,'Pandemônio','pandemonio','Profundezas Ecoantes do Pandemônio','Plano Exterior','Normal','Infinito','Direcional Subjetiva','Caótico e Mau [suave]',1,1,NULL,'Túneis varridos por ventos uivantes que enlouquecem os visitantes.
Magia: Normal'),
(45,'Carcere','carcere','Profundezas Tártaras de Carcere','Plano Exterior','Normal','Infinito','Normal','Mau [suave]',1,1,NULL,'Prisão de camadas concêntricas da qual é muito difícil sair.
Magia: Normal'),
(46,'Reino Exterior','reino exterior','Reino Exterior','Plano Exterior','Normal','Finito','Normal','Neutro [suave]',1,1,NULL,'Domínio de uma divindade menor no plano exterior da campanha.
Magia: Normal'),
(47,'Arcádia','arcadia','Reinos Pacíficos de Arcádia','Plano Exterior','Normal','Infinito','Normal','Leal e Bom [suave]',1,1,NULL,'Pomares e cidades em perfeita harmonia.
Magia: Normal'),
(48,'Celéstia','celestia','Sete Paraísos Escalonados de Celéstia','Plano Exterior','Normal','Infinito','Normal','Leal e Bom [forte]',1,1,NULL,'Montanha sagrada de sete patamares, lar dos arcontes.
Magia: Ativada, ampliada (magias boas e leais).'),
(49,'Terra das Luzes Suaves','terra das luzes suaves','Terra de luzes suaves e desejos cruéis','Semiplano','Fluido','Finito','Leve','Caótico [suave]',1,1,NULL,'Reino das fadas, belo e traiçoeiro; o tempo ali corre diferente do mundo material.
Magia: Ativada, ampliada (encantamento e ilusão).');

INSERT INTO divindade (ID,NOME,BUSCA,ID_CEN,ID_FON,PAGINA,LISTA,POSTOT,POSTOI,PLANTEAO,ID_PLN,TENDENCIA1,TENDENCIA2,TENDENCIAS,ASPECTO,SIMBOLO,ID_ARM,DESCRICAO) VALUES
(1,'Auren','auren',2,2,NULL,'Divindades','Divindade Maior',18,'Panteão de Valdória',48,'Leal','Bom','LB, NB, LN','Sol, justiça, nobreza e glória','Disco dourado com sete raios',(SELECT ID FROM item WHERE ITEM = 'Espada Longa'),'Senhor do sol nascente e patrono dos reis justos. Exige que os fiéis cumpram a palavra dada e protejam os fracos. Seus templos ficam no alto das colinas, voltados para o leste.'),
(2,'Meliria','meliria',2,2,NULL,'Divindades','Divindade Maior',16,'Panteão de Valdória',5,'Neutro','Bom','LB, NB, CB','Cura, lar, proteção e comunidade','Mão aberta sobre uma chama branca',(SELECT ID FROM item WHERE ITEM = 'Maça Pesada'),'A mãe que cura. Seus sacerdotes mantêm hospitais e abrigos e nunca negam ajuda a um ferido que chegue em paz.'),
(3,'Kaelthor','kaelthor',2,2,NULL,'Divindades','Divindade Intermediária',14,'Panteão de Valdória',16,'Caótico','Bom','NB, CB, CN','Liberdade, coragem, força e festas','Corrente partida sobre um machado',(SELECT ID FROM item WHERE ITEM = 'Machado de Batalha'),'Deus dos libertadores e dos que festejam depois da batalha. Odeia escravidão e tirania; seus fiéis quebram correntes onde as encontram.'),
(4,'Nerea','nerea',2,2,NULL,'Divindades','Divindade Intermediária',12,'Panteão de Valdória',36,'Neutro','Bom','NB, N, CB','Mar, ventos, viagens e marinheiros','Onda azul envolta por uma rosa dos ventos',(SELECT ID FROM item WHERE ITEM = 'Tridente'),'Senhora das marés e dos ventos favoráveis. Marinheiros a invocam antes de zarpar e lançam flores ao mar ao voltar.'),
(5,'Dornak','dornak',2,2,NULL,'Divindades','Divindade Maior',17,'Panteão de Valdória',22,'Leal','Neutro','LB, LN, LM','Forja, ofícios, pedra e leis escritas','Martelo sobre uma bigorna gravada com runas',(SELECT ID FROM item WHERE ITEM = 'Martelo de Guerra'),'O Ferreiro dos Deuses, que forjou as montanhas. Valoriza o trabalho bem feito, os contratos e a tradição.'),
(6,'Thalos','thalos',2,2,NULL,'Divindades','Divindade Intermediária',13,'Panteão de Valdória',15,'Leal','Neutro','LB, LN, N','Morte serena, destino, memória e julgamento','Ampulheta com areia cinzenta',(SELECT ID FROM item WHERE ITEM = 'Alabarda'),'O Juiz das Almas, que conduz os mortos ao seu destino. Seus fiéis enterram os mortos com respeito e destroem os mortos-vivos, que afrontam a ordem natural.'),
(7,'Siwen','siwen',2,2,NULL,'Divindades','Divindade Maior',16,'Panteão de Valdória',19,'Neutro','Neutro','NB, LN, N, CN, NM','Natureza, estações, animais e plantas','Folha de carvalho com uma gota de orvalho',(SELECT ID FROM item WHERE ITEM = 'Cimitarra'),'A Senhora das Estações, que não toma partido entre o bem e o mal, apenas entre o que cresce e o que destrói. Druidas a honram nos solstícios.'),
(8,'Lunethra','lunethra',2,2,NULL,'Divindades','Divindade Intermediária',15,'Panteão de Valdória',30,'Neutro','Neutro','NB, LN, N, CN, NM','Magia, lua, conhecimento e segredos','Lua crescente sobre um livro aberto',(SELECT ID FROM item WHERE ITEM = 'Bordão'),'A Tecelã da Magia, que ensinou aos mortais as primeiras palavras de poder. Seus templos são bibliotecas e observatórios.'),
(9,'Vessa','vessa',2,2,NULL,'Divindades','Divindade Intermediária',12,'Panteão de Valdória',11,'Caótico','Neutro','CB, CN, CM','Sorte, viagens, ladrões e apostas','Moeda de duas caras girando',(SELECT ID FROM item WHERE ITEM = 'Espada Curta'),'A Dama do Acaso, patrona dos viajantes, apostadores e ladrões. Ajuda quem arrisca e abandona quem hesita.'),
(10,'Ignara','ignara',2,2,NULL,'Divindades','Divindade Menor',9,'Panteão de Valdória',40,'Caótico','Neutro','CB, CN, CM','Fogo, paixão, vulcões e renovação','Chama vermelha com olho dourado',(SELECT ID FROM item WHERE ITEM = 'Lança'),'Deusa do fogo que destrói para que algo novo nasça. Seus fiéis acendem fogueiras a cada mudança de estação.'),
(11,'Morvath','morvath',2,2,NULL,'Divindades','Divindade Maior',17,'Panteão de Valdória',23,'Leal','Mau','LN, LM, NM','Tirania, guerra, conquista e dominação','Punho de ferro segurando uma coroa',(SELECT ID FROM item WHERE ITEM = 'Mangual Pesado'),'O Punho de Ferro, que ensina que a ordem nasce do medo. Reis cruéis e generais ambiciosos lhe oferecem as suas vitórias.'),
(12,'Ossara','ossara',2,2,NULL,'Divindades','Divindade Intermediária',14,'Panteão de Valdória',14,'Neutro','Mau','LM, NM, CM','Morte, doença, trevas e decadência','Crânio negro sob uma lua apagada',(SELECT ID FROM item WHERE ITEM = 'Foice Longa'),'A Senhora da Podridão, que deseja que toda vida apodreça em silêncio. Necromantes e envenenadores a cultuam em segredo.'),
(13,'Xul''thara','xul''thara',2,2,NULL,'Divindades','Divindade Menor',8,'Panteão de Valdória',8,'Caótico','Mau','CN, CM','Destruição, loucura, serpentes e ruína','Serpente de duas cabeças devorando um olho',(SELECT ID FROM item WHERE ITEM = 'Chicote'),'A Serpente Sem Fundo, que sussurra loucura e promete poder em troca de ruína. Seus cultos se escondem nas cidades grandes.');

INSERT INTO divdom (ID_DIV, ID_DOM, DOMINIO, DIVINDADE)
SELECT v.column1, d.ID, d.DOMINIO, v.column3 FROM (VALUES
(1,'Bem','Auren'),
(1,'Ordem','Auren'),
(1,'Sol','Auren'),
(1,'Nobreza','Auren'),
(1,'Glória','Auren'),
(2,'Bem','Meliria'),
(2,'Cura','Meliria'),
(2,'Proteção','Meliria'),
(2,'Comunidade','Meliria'),
(3,'Caos','Kaelthor'),
(3,'Bem','Kaelthor'),
(3,'Libertação','Kaelthor'),
(3,'Força','Kaelthor'),
(3,'Encanto','Kaelthor'),
(4,'Água','Nerea'),
(4,'Ar','Nerea'),
(4,'Viagem','Nerea'),
(4,'Bem','Nerea'),
(5,'Ordem','Dornak'),
(5,'Artifício','Dornak'),
(5,'Terra','Dornak'),
(5,'Runa','Dornak'),
(5,'Criação','Dornak'),
(6,'Repouso','Thalos'),
(6,'Morte','Thalos'),
(6,'Conhecimento','Thalos'),
(6,'Ordem','Thalos'),
(7,'Animal','Siwen'),
(7,'Plantas','Siwen'),
(7,'Clima','Siwen'),
(8,'Magia','Lunethra'),
(8,'Conhecimento','Lunethra'),
(8,'Runa','Lunethra'),
(8,'Mente','Lunethra'),
(9,'Caos','Vessa'),
(9,'Sorte','Vessa'),
(9,'Viagem','Vessa'),
(9,'Enganação','Vessa'),
(10,'Caos','Ignara'),
(10,'Fogo','Ignara'),
(10,'Destruição','Ignara'),
(10,'Força','Ignara'),
(11,'Ordem','Morvath'),
(11,'Mal','Morvath'),
(11,'Guerra','Morvath'),
(11,'Mente','Morvath'),
(12,'Mal','Ossara'),
(12,'Morte','Ossara'),
(12,'Trevas','Ossara'),
(13,'Caos','Xul''thara'),
(13,'Mal','Xul''thara'),
(13,'Destruição','Xul''thara'),
(13,'Loucura','Xul''thara'),
(13,'Escamosos','Xul''thara')
) v JOIN dominio d ON d.DOMINIO = v.column2 ORDER BY v.column1, d.ID;

INSERT INTO divrac (ID_DIV,MONSTRO) VALUES
(1,'Humano'),
(1,'Anão'),
(1,'Meio-Elfo'),
(2,'Humano'),
(2,'Halfling'),
(2,'Gnomo'),
(3,'Humano'),
(3,'Elfo'),
(3,'Meio-Orc'),
(4,'Humano'),
(4,'Elfo'),
(4,'Meio-Elfo'),
(5,'Anão'),
(5,'Gnomo'),
(5,'Humano'),
(6,'Humano'),
(6,'Anão'),
(6,'Elfo'),
(6,'Halfling'),
(7,'Elfo'),
(7,'Halfling'),
(7,'Humano'),
(7,'Meio-Elfo'),
(8,'Elfo'),
(8,'Gnomo'),
(8,'Humano'),
(9,'Halfling'),
(9,'Humano'),
(9,'Meio-Elfo'),
(10,'Humano'),
(10,'Meio-Orc'),
(11,'Humano'),
(11,'Meio-Orc'),
(12,'Humano'),
(12,'Meio-Orc'),
(13,'Meio-Orc'),
(13,'Humano');

INSERT INTO divcla (ID_DIV,CALSSE) VALUES
(1,'Clérigo'),
(1,'Paladino'),
(1,'Guerreiro'),
(1,'Aristocrata'),
(2,'Clérigo'),
(2,'Paladino'),
(2,'Adepto'),
(2,'Plebeu'),
(3,'Clérigo'),
(3,'Bárbaro'),
(3,'Bardo'),
(3,'Guerreiro'),
(4,'Clérigo'),
(4,'Ranger'),
(4,'Especialista'),
(5,'Clérigo'),
(5,'Guerreiro'),
(5,'Especialista'),
(6,'Clérigo'),
(6,'Mago'),
(6,'Monge'),
(7,'Druida'),
(7,'Ranger'),
(7,'Clérigo'),
(7,'Bárbaro'),
(8,'Mago'),
(8,'Feiticeiro'),
(8,'Clérigo'),
(8,'Bardo'),
(9,'Ladino'),
(9,'Bardo'),
(9,'Clérigo'),
(10,'Clérigo'),
(10,'Feiticeiro'),
(10,'Bárbaro'),
(11,'Clérigo'),
(11,'Guerreiro'),
(11,'Aristocrata'),
(11,'Combatente'),
(12,'Clérigo'),
(12,'Mago'),
(12,'Ladino'),
(13,'Clérigo'),
(13,'Feiticeiro'),
(13,'Bárbaro');
