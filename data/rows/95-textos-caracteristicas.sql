-- Class features in Portuguese: what each one does, for the feature page and the sheet. The
-- text goes before any "----" + class + "----" block already in the row, which stays as it is.
-- Keyed by id and name; the guard fails the build on a moved row.

CREATE TEMP TABLE textos_guarda (linhas INTEGER CHECK (linhas = 1));

UPDATE talento SET DESCRICAO = 'A partir do 5º nível, o druida pode se transformar em qualquer animal Pequeno ou Médio e voltar à forma normal, um número de vezes por dia que aumenta com o nível. Funciona como a magia Metamorfose, dura 1 hora por nível de druida e, com níveis maiores, permite animais maiores, menores, plantas e elementais.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 1 AND TALENTO = 'Forma Selvagem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem canaliza o poder da sua fé pelo símbolo sagrado (ou profano) para afetar mortos-vivos. Um personagem bom (ou neutro que cultue uma divindade boa) expulsa ou destrói mortos-vivos; um mau (ou neutro que cultue uma divindade má) fascina, comanda ou fortalece mortos-vivos. Pode ser usado 3 + modificador de Carisma vezes por dia.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 19 AND TALENTO = 'Expulsar ou Fascinar Mortos-Vivos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem pode melhorar a atitude de um animal, como num teste de Diplomacia: rola 1d20 + nível de classe + modificador de Carisma. Com -4 de penalidade, também afeta bestas mágicas de Inteligência 1 ou 2.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 20 AND TALENTO = 'Empatia Selvagem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Se passar num teste de resistência de Reflexos contra um ataque que causa metade do dano com sucesso, o personagem não sofre dano nenhum. Só funciona com armadura leve ou sem armadura.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 72 AND TALENTO = 'Evasão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O deslocamento terrestre do bárbaro aumenta em 3 m, desde que não use armadura pesada nem carregue carga pesada.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 426 AND TALENTO = 'Movimento Rápido';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O bárbaro não sabe ler nem escrever. Pode gastar 2 pontos de perícia para aprender a ler e escrever todos os idiomas que fala; ao ganhar um nível em outra classe, aprende automaticamente.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 427 AND TALENTO = 'Analfabetismo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Algumas vezes por dia, o bárbaro entra em fúria: recebe +4 de Força, +4 de Constituição e +2 de bônus de moral nos testes de Vontade, mas sofre -2 na CA. A fúria dura 3 rodadas + o novo modificador de Constituição; depois o bárbaro fica fatigado. Durante a fúria, não pode usar perícias que exijam paciência nem conjurar magias.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 428 AND TALENTO = 'Fúria';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem mantém o bônus de Destreza na CA mesmo desprevenido ou atacado por um inimigo invisível. Ainda perde o bônus se estiver imobilizado.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 429 AND TALENTO = 'Esquiva Sobrenatural';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem recebe +1 de bônus nos testes de Reflexos para evitar armadilhas e +1 de bônus de esquiva na CA contra ataques de armadilhas. Os bônus aumentam com o nível.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 430 AND TALENTO = 'Sentir Armadilhas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem não pode ser flanqueado, exceto por um ladino com pelo menos quatro níveis de ladino a mais que o seu nível na classe.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 431 AND TALENTO = 'Esquiva Sobrenatural Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Sempre que sofre dano de uma arma ou de um ataque natural, o personagem subtrai um valor desse dano, que aumenta com o nível. A redução pode levar o dano a 0, mas não abaixo.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 432 AND TALENTO = 'Redução de Dano';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Na fúria, os bônus de Força e de Constituição passam a +6 e o bônus de moral nos testes de Vontade a +3. A penalidade na CA continua -2.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 433 AND TALENTO = 'Fúria Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Em fúria, o bárbaro recebe +4 de bônus nos testes de Vontade contra magias de encantamento, que se acumula com os outros modificadores.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 434 AND TALENTO = 'Vontade Inabalável';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O bárbaro não fica mais fatigado ao fim da fúria.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 435 AND TALENTO = 'Fúria Incansável';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Na fúria, os bônus de Força e de Constituição passam a +8 e o bônus de moral nos testes de Vontade a +4. A penalidade na CA continua -2.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 436 AND TALENTO = 'Fúria Poderosa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia por nível de bardo, o bardo usa sua música ou poesia para produzir efeitos mágicos nos que estão à sua volta. Cada efeito exige graduações mínimas em Atuação.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 437 AND TALENTO = 'Música de Bardo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O bardo pode fazer um teste especial de conhecimento de bardo (nível de bardo + modificador de Inteligência) para saber algo relevante sobre pessoas notáveis, itens lendários ou lugares importantes.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 438 AND TALENTO = 'Conhecimento de Bardo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Com a música ou a poesia, o bardo contraria efeitos mágicos que dependem de som. Cada rodada faz um teste de Atuação; quem estiver a até 9 m pode usar o resultado desse teste no lugar do próprio teste de resistência.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 439 AND TALENTO = 'Contramúsica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Com a música ou a poesia, o bardo fascina uma ou mais criaturas a até 27 m que possam vê-lo e ouvi-lo e prestar atenção nele. Afeta uma criatura a cada três níveis de bardo; cada uma faz um teste de Vontade.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 440 AND TALENTO = 'Fascinar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'A música ou a poesia do bardo inspira coragem nos aliados que o ouvem: +1 de bônus de moral nos testes de resistência contra encantamento e medo e +1 de bônus de moral nas jogadas de ataque e de dano com armas. Os bônus aumentam com o nível.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 441 AND TALENTO = 'Inspirar Coragem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'A música ou a poesia do bardo ajuda um aliado a até 9 m a ter sucesso numa tarefa: o aliado recebe +2 de bônus de competência nos testes de uma perícia enquanto ouvir o bardo.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 445 AND TALENTO = 'Inspirar Competência';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O bardo pode fazer uma Sugestão (como a magia) a uma criatura que já tenha fascinado. O alvo tem direito a um teste de Vontade.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 446 AND TALENTO = 'Sugestão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'A música ou a poesia do bardo inspira grandeza em si mesmo ou num aliado a até 9 m: o alvo recebe 2 Dados de Vida extras (d10), +2 de bônus de competência nas jogadas de ataque e +1 nos testes de Fortitude.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 448 AND TALENTO = 'Inspirar Grandeza';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Com a música ou a poesia, o bardo cria um efeito equivalente à magia Libertação, com nível de conjurador igual ao seu nível de bardo.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 449 AND TALENTO = 'Canção da Liberdade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'A música ou a poesia do bardo inspira grande heroísmo em si mesmo ou num aliado a até 9 m: +4 de bônus de moral nos testes de resistência e +4 de bônus de esquiva na CA.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 450 AND TALENTO = 'Inspirar Heroísmo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Como Sugestão, mas o bardo pode fazer a sugestão a qualquer número de criaturas que já tenha fascinado.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 453 AND TALENTO = 'Sugestão em Massa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem tem um companheiro animal leal que o acompanha nas aventuras. O companheiro fica mais forte à medida que o personagem sobe de nível.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 454 AND TALENTO = 'Companheiro Animal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O druida recebe +2 de bônus nos testes de Conhecimento (Natureza) e de Sobrevivência.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 455 AND TALENTO = 'Sentido da Natureza';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem atravessa vegetação rasteira (espinhos, arbustos, mato e terreno semelhante) com o deslocamento normal e sem sofrer dano ou outra penalidade. Vegetação manipulada por magia ainda o afeta.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 457 AND TALENTO = 'Caminho da Floresta';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O druida não deixa rastros em ambientes naturais e não pode ser rastreado, a menos que queira.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 458 AND TALENTO = 'Rastro Invisível';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O druida recebe +4 de bônus nos testes de resistência contra as habilidades similares a magia das fadas.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 459 AND TALENTO = 'Resistir à Tentação da Natureza';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O druida fica imune a todos os venenos.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 460 AND TALENTO = 'Imunidade a Venenos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O druida pode mudar de aparência quando quiser, como pela magia Alterar-se, mas somente na sua forma normal.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 461 AND TALENTO = 'Mil Faces';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem pode invocar um familiar, um pequeno animal que o serve e lhe concede benefícios especiais.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 464 AND TALENTO = 'Invocar Familiar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Quando o alvo não pode se defender de forma eficaz (perde o bônus de Destreza na CA ou está flanqueado), o ataque causa dano extra, que aumenta com o nível. Ataques à distância só contam a até 9 m. Criaturas imunes a sucessos decisivos não sofrem o dano extra.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 465 AND TALENTO = 'Ataque Furtivo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem pode usar a perícia Procurar para encontrar armadilhas de CD acima de 20, inclusive as mágicas, e Operar Mecanismo para desarmar armadilhas mágicas.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 466 AND TALENTO = 'Encontrar Armadilhas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'A cada nível, o personagem escolhe uma habilidade especial de uma lista da classe.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 467 AND TALENTO = 'Habilidade Especial';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Sem armadura, o monge pode fazer um ataque extra na rodada com seu maior bônus base de ataque; esse ataque e os outros da rodada sofrem -2 de penalidade. A penalidade diminui com o nível.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 468 AND TALENTO = 'Rajada de Golpes';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O monge recebe +2 de bônus nos testes de resistência contra magias e efeitos da escola de encantamento.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 469 AND TALENTO = 'Mente Tranquila';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Os ataques desarmados do monge contam como armas mágicas para vencer a redução de dano; em níveis maiores, também como armas ordeiras e de adamante.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 470 AND TALENTO = 'Golpe Ki';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Com uma parede ao alcance do braço, o monge diminui a velocidade da queda e sofre dano como se a queda fosse menor. A distância descontada aumenta com o nível.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 471 AND TALENTO = 'Queda Lenta';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O monge fica imune a todas as doenças, exceto as sobrenaturais e mágicas.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 472 AND TALENTO = 'Pureza Corporal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O monge pode curar os próprios ferimentos: até o dobro do seu nível de monge em pontos de vida por dia, divididos em vários usos.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 473 AND TALENTO = 'Integridade Corporal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O monge fica imune a venenos de todos os tipos.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 474 AND TALENTO = 'Corpo de Diamante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Na rajada de golpes, o monge recebe um segundo ataque extra com seu maior bônus base de ataque.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 475 AND TALENTO = 'Rajada de Golpes Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia, o monge passa magicamente de um lugar a outro, como pela magia Porta Dimensional, com nível de conjurador igual à metade do seu nível de monge.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 476 AND TALENTO = 'Passo Etéreo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O monge recebe resistência à magia igual ao seu nível de monge + 10.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 478 AND TALENTO = 'Alma de Diamante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por semana, o monge cria vibrações no corpo de outra criatura que podem matá-la quando ele quiser: o ataque desarmado precisa acertar, e depois o monge pode, a qualquer momento em até um dia por nível, exigir um teste de Fortitude; se o alvo falhar, morre.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 479 AND TALENTO = 'Palma Vibrante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O monge pode falar com qualquer criatura viva.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 480 AND TALENTO = 'Língua do Sol e da Lua';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O monge pode assumir um estado etéreo por 1 rodada por nível de monge por dia, como pela magia Forma Etérea.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 481 AND TALENTO = 'Corpo Vazio';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O monge se torna uma criatura mágica: passa a ser tratado como extra-planar e recebe redução de dano 10/mágica.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 482 AND TALENTO = 'Autoperfeição';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'A aura do bem do paladino (veja a magia Detectar o Bem) tem poder igual ao seu nível de paladino.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 483 AND TALENTO = 'Aura do Bem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O paladino pode usar Detectar o Mal à vontade, como a magia.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 484 AND TALENTO = 'Detectar o Mal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia (mais vezes em níveis maiores), o paladino tenta destruir o mal com um ataque corpo a corpo normal: soma o bônus de Carisma à jogada de ataque e causa 1 ponto de dano extra por nível de paladino. Contra uma criatura que não seja má, o uso é gasto sem efeito.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 485 AND TALENTO = 'Destruir o Mal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O paladino soma o bônus de Carisma a todos os testes de resistência.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 486 AND TALENTO = 'Graça Divina';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Com Carisma 12 ou mais, o paladino cura ferimentos pelo toque: por dia, um total de pontos de vida igual ao nível de paladino × bônus de Carisma, divididos como quiser. Também pode usar esse poder para causar dano a mortos-vivos.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 487 AND TALENTO = 'Cura pelas Mãos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O paladino fica imune ao medo, e cada aliado a até 3 m recebe +4 de bônus de moral nos testes de resistência contra medo.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 488 AND TALENTO = 'Aura de Coragem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O paladino fica imune a todas as doenças, inclusive as sobrenaturais e mágicas.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 489 AND TALENTO = 'Saúde Divina';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por semana (mais vezes em níveis maiores), o paladino produz o efeito da magia Remover Doenças.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 491 AND TALENTO = 'Remover Doença';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem escolhe um tipo de criatura como inimigo predileto e recebe +2 de bônus nos testes de Blefar, Ouvir, Sentir Motivação, Observar e Sobrevivência contra ela, além de +2 de bônus nas jogadas de dano com armas. Escolhe novos inimigos e aumenta os bônus em níveis maiores.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 492 AND TALENTO = 'Inimigo Predileto';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem segue rastros com o deslocamento normal sem a penalidade de -5, e sofre só -10 (no lugar de -20) ao se mover com até o dobro do deslocamento.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 495 AND TALENTO = 'Rastreador Veloz';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem pode usar Esconder-se em qualquer terreno natural, mesmo sem cobertura ou camuflagem.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 497 AND TALENTO = 'Camuflagem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem pode usar Esconder-se mesmo enquanto está sendo observado.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 498 AND TALENTO = 'Esconder-se em Plena Vista';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Depois de passar um dia se sintonizando com a pessoa ou o objeto que procura, o personagem descobre sua localização, como pela magia Discernir Localização.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 499 AND TALENTO = 'Localização Sobrenatural';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem recebe +10 de bônus de intuição nos testes para rastrear a presa; o bônus aumenta a cada cinco níveis.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 500 AND TALENTO = 'Bônus de Rastreamento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem pode usar Viagem Planar como conjurador de 14º nível, uma vez por dia (mais vezes em níveis maiores).' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 501 AND TALENTO = 'Viagem Planar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem cria uma esfera de energia que pode envolver uma criatura ou objeto que ele veja a até 9 m; o alvo tem direito a um teste de Reflexos.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 502 AND TALENTO = 'Esfera de Força';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem pode usar Passeio Etéreo como conjurador de 14º nível, uma vez por dia (mais vezes em níveis maiores).' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 503 AND TALENTO = 'Passeio Etéreo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Toda flecha não mágica que o arqueiro arcano dispara se torna mágica, com +1 de bônus de melhoria, que aumenta em níveis maiores.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 505 AND TALENTO = 'Aprimorar Flecha';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O arqueiro arcano pode colocar uma magia de área numa flecha: ao disparar, a área da magia fica centrada onde a flecha cai.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 506 AND TALENTO = 'Imbuir Flecha';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia, o arqueiro arcano dispara uma flecha contra um alvo conhecido dentro do alcance, e a flecha chega até ele, até contornando esquinas.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 507 AND TALENTO = 'Flecha Perseguidora';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia, o arqueiro arcano dispara uma flecha que atravessa em linha reta qualquer barreira não mágica até o alvo.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 509 AND TALENTO = 'Flecha de Fase';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia, no lugar dos ataques normais, o arqueiro arcano dispara uma flecha em cada alvo dentro do alcance, até um alvo por nível na classe.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 511 AND TALENTO = 'Chuva de Flechas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O arqueiro arcano cria uma flecha da morte: se ela causar dano, o alvo precisa passar num teste de Fortitude (CD 20) ou morre. Leva um dia para fazer cada flecha.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 512 AND TALENTO = 'Flecha da Morte';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O arqueiro arcano encanta suas flechas com bônus de melhoria e habilidades especiais de armas.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 513 AND TALENTO = 'Encantar Flecha';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem pode usar Operar Mecanismo, Abrir Fechaduras ou Prestidigitação a até 9 m de distância, com +5 na CD.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 514 AND TALENTO = 'Prestidigitação à Distância';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia (mais vezes em níveis maiores), o personagem declara que um ataque é furtivo, mesmo que o alvo não esteja desprevenido.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 515 AND TALENTO = 'Ataque Furtivo Improvisado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O arquimago escolhe uma habilidade especial de alta magia, abrindo mão permanentemente de um espaço de magia.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 516 AND TALENTO = 'Alta Arcana';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Se o assassino estudar a vítima por 3 rodadas e depois fizer um ataque furtivo corpo a corpo que cause dano, o ataque pode paralisar ou matar o alvo (à escolha do assassino), que tem direito a um teste de Fortitude.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 517 AND TALENTO = 'Ataque Mortal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem sabe usar venenos e nunca corre o risco de se envenenar acidentalmente ao aplicá-los numa lâmina.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 519 AND TALENTO = 'Usar Venenos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem conjura magias da lista da sua classe.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 520 AND TALENTO = 'Magias';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O assassino recebe bônus nos testes de resistência contra venenos, que aumenta com o nível.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 521 AND TALENTO = 'Resistência contra Venenos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'A aura do mal do cavaleiro negro (veja a magia Detectar o Mal) tem poder igual ao seu nível na classe mais o nível de clérigo, se houver.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 522 AND TALENTO = 'Aura do Mal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O cavaleiro negro pode usar Detectar o Bem à vontade, como a magia.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 524 AND TALENTO = 'Detectar o Bem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O cavaleiro negro soma o modificador de Carisma (se positivo) a todos os testes de resistência.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 525 AND TALENTO = 'Bênção Sombria';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia (mais vezes em níveis maiores), o cavaleiro negro tenta destruir o bem com um ataque corpo a corpo normal: soma o modificador de Carisma à jogada de ataque e causa 1 ponto de dano extra por nível na classe.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 526 AND TALENTO = 'Destruir o Bem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem pode comandar e fascinar mortos-vivos como um clérigo mau de dois níveis a menos.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 527 AND TALENTO = 'Comandar Mortos-Vivos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O cavaleiro negro emana uma aura maligna: inimigos a até 3 m sofrem -2 de penalidade em todos os testes de resistência.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 528 AND TALENTO = 'Aura de Desespero';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem recebe acesso a um dos domínios da sua divindade e ao poder concedido desse domínio.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 529 AND TALENTO = 'Domínio Concedido';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O cavaleiro negro recebe um servo demoníaco, um companheiro maligno que o serve e fica mais forte com o nível.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 530 AND TALENTO = 'Servo Abissal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem aumenta o poder das magias de convocação e chamado de alto nível que conjura.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 531 AND TALENTO = 'Invocação Planar Superior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem desenvolve afinidade com um plano que visitou e passa a resistir a magias que afetam criaturas não nativas dele.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 532 AND TALENTO = 'Naturalização';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem pode fazer uma magia Portal durar um dia inteiro.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 533 AND TALENTO = 'Portal Duradouro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia (mais vezes em níveis maiores), o personagem se liga à energia do multiverso e recebe poderes extraordinários enquanto durar a conexão.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 534 AND TALENTO = 'Conexão Cósmica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia (mais vezes em níveis maiores), o personagem recebe +2 de bônus de sorte nas jogadas de ataque e de dano por 10 rodadas.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 535 AND TALENTO = 'Inspiração Divina';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem pode usar a habilidade de destruir duas vezes a mais por dia, e mais vezes em níveis maiores.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 538 AND TALENTO = 'Destruição Adicional';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia, o personagem chama um aliado extraplanar maior, como a magia, sem que o aliado peça favores em troca.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 539 AND TALENTO = 'Aliado Extraplanar Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Como ação livre, o personagem recebe +20 de bônus sagrado (ou profano) na próxima jogada de ataque feita com a arma predileta da sua divindade.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 541 AND TALENTO = 'Mão Divina';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'A armadura natural do personagem aumenta nos níveis indicados na tabela da classe.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 542 AND TALENTO = 'Aumento de Armadura Natural';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Os valores de habilidade do personagem aumentam nos níveis indicados na tabela da classe.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 543 AND TALENTO = 'Aumento de Habilidade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem recebe ataques de garra e de mordida, se ainda não os tiver.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 544 AND TALENTO = 'Garras e Mordida';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem recebe uma arma de sopro do tipo do dragão ancestral, que causa 2d8 de dano e fica mais forte com o nível.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 545 AND TALENTO = 'Sopro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem recebe sentido cego num raio de 9 m.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 546 AND TALENTO = 'Sentido Cego';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem ganha asas de dragão e voa com deslocamento igual ao seu deslocamento terrestre, com capacidade de manobra média.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 547 AND TALENTO = 'Asas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem recebe o modelo meio-dragão: o sopro atinge a força máxima, recebe +4 de Força e +2 de Carisma, e a armadura natural aumenta.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 548 AND TALENTO = 'Apoteose Dracônica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'A armadura natural do personagem aumenta.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 549 AND TALENTO = 'Armadura Natural';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Sem armadura e sem escudo, e empunhando uma arma corpo a corpo, o duelista soma à CA 1 ponto do bônus de Inteligência por nível na classe.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 550 AND TALENTO = 'Defesa Astuta';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O duelista recebe +2 de bônus nos testes de Iniciativa (+4 no 8º nível).' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 551 AND TALENTO = 'Reação Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Sem armadura e sem escudo, o duelista recebe +4 de bônus adicional na CA contra ataques de oportunidade provocados ao sair de uma área ameaçada.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 552 AND TALENTO = 'Mobilidade Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Sem armadura e sem escudo, o duelista recebe +2 de bônus de competência nos testes de Reflexos.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 554 AND TALENTO = 'Graça';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Com uma arma perfurante leve ou de uma mão, o duelista causa 1d6 de dano extra, desde que não ataque com a outra mão.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 555 AND TALENTO = 'Golpe Preciso';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O duelista pode fazer investidas em terreno difícil e em situações em que os outros não podem.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 556 AND TALENTO = 'Investida Acrobática';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Ao lutar na defensiva ou usar a defesa total, o duelista recebe +1 de bônus de esquiva adicional na CA por nível na classe.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 557 AND TALENTO = 'Aparar Elaborado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Na postura defensiva, o defensor recebe +2 de Força, +4 de Constituição, +2 de bônus de resistência nos testes de resistência e +4 de bônus de esquiva na CA, mas não pode sair do lugar que defende.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 558 AND TALENTO = 'Postura Defensiva';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Os pés do personagem se erguem do chão: ele flutua a 30 cm do solo e ignora terreno difícil.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 559 AND TALENTO = 'Desprezar a Terra';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem recebe bônus nos ataques contra oponentes distraídos.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 560 AND TALENTO = 'Golpe Oportunista';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia, o personagem passa de um lugar a outro como pelo poder Porta Dimensional Psiônica, sem levar outras criaturas.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 561 AND TALENTO = 'Passo Dimensional';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem pode flanquear inimigos de ângulos aparentemente impossíveis, escolhendo qualquer quadrado adjacente como ponto de flanqueio.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 562 AND TALENTO = 'Flanqueador';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem aprende os poderes Teletransporte Psiônico e Viagem Planar Psiônica.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 563 AND TALENTO = 'Transportador';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem pode dar um passo de ajuste extra de 1,5 m numa rodada em que não se move de outra forma.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 564 AND TALENTO = 'Passo Caprichoso';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia, o personagem combina o passo dimensional com o talento Ataque em Movimento.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 565 AND TALENTO = 'Ataque Dimensional em Movimento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem acelera a si mesmo por algumas rodadas por dia, realizando mais ações que o normal.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 566 AND TALENTO = 'Ação Acelerada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem mantém identidades falsas que resistem até à detecção mágica.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 567 AND TALENTO = 'Identidade Falsa Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem escolhe uma especialidade de trabalho e recebe os benefícios dela.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 568 AND TALENTO = 'Treinamento Especializado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem pode detectar os pensamentos de uma única mente, como a magia Detectar Pensamentos.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 569 AND TALENTO = 'Ler Pensamentos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia, o personagem fica imune a magias de ação mental e adivinhações, como pela magia Limpar a Mente.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 570 AND TALENTO = 'Limpar a Mente';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia, o personagem estende a visão ou a audição muito além do alcance normal.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 571 AND TALENTO = 'Sentidos Distantes';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem já possui esquiva sobrenatural; a classe a aprimora.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 572 AND TALENTO = 'Esquiva Sobrenatural (Habilitador)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem, que já possui evasão, pode estendê-la a um aliado adjacente.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 573 AND TALENTO = 'Preceptor Evasivo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia (mais vezes em níveis maiores), o personagem usa uma forma especial de Proteger Outro num aliado.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 575 AND TALENTO = 'Aura Protetora';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem pode trazer de volta à vida uma criatura morta que tenha protegido com suas outras habilidades de classe.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 577 AND TALENTO = 'Chamar de Volta';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem prega a palavra da sua divindade a grandes multidões, convertendo ouvintes.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 578 AND TALENTO = 'Proselitismo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia (mais vezes em níveis maiores), o personagem pode usar Cura Completa em si mesmo ou em outra criatura.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 579 AND TALENTO = 'Cura Completa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'A cada nível, o andarilho do horizonte domina um novo tipo de terreno e recebe bônus nele.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 580 AND TALENTO = 'Domínio de Terreno';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Funciona como Domínio de Terreno, mas o andarilho do horizonte escolhe um tipo de plano.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 581 AND TALENTO = 'Domínio de Terreno Planar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem domina mais tipos de terreno, com bônus maiores.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 582 AND TALENTO = 'Domínio de Terreno Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia (mais vezes em níveis maiores), o personagem recebe +20 de bônus num teste de Força para quebrar uma porta ou um item.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 583 AND TALENTO = 'Implacável';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia (mais vezes em níveis maiores), o personagem se torna inamovível.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 587 AND TALENTO = 'Inamovível';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem recebe 12 pontos de vida adicionais no 3º nível e mais 12 a cada cinco níveis.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 592 AND TALENTO = 'Ignorar Castigo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem recebe redução de dano 3/-, que aumenta com o nível.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 593 AND TALENTO = 'Pele Grossa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O mestre do conhecimento escolhe um segredo da tabela da classe nos níveis ímpares.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 594 AND TALENTO = 'Segredo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O mestre do conhecimento sabe lendas e informações sobre vários assuntos, como o conhecimento de bardo, somando o nível na classe e o modificador de Inteligência.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 595 AND TALENTO = 'Conhecimento Arcano';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O mestre do conhecimento entende itens mágicos, como pela magia Identificação.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 598 AND TALENTO = 'Conhecimento Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia, o mestre do conhecimento usa seu saber para obter o efeito de Lendas e Histórias ou de Analisar Encantamento.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 599 AND TALENTO = 'Conhecimento Verdadeiro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem manifesta de graça, sem gastar pontos de poder, poderes de nível baixo algumas vezes por dia.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 600 AND TALENTO = 'Manifestação Livre';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem recebe pontos de poder extras, como um cristal de cognição.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 601 AND TALENTO = 'Pontos do Psicocristal de Cognição';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia, o personagem funciona como um cristal de cognição vivo, produzindo pontos de poder sem limite por até 1 minuto.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 602 AND TALENTO = 'Fonte de Poder';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia (mais vezes em níveis maiores), o personagem recebe o benefício de Invisibilidade Maior.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 603 AND TALENTO = 'Invisibilidade Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem pode usar Operar Mecanismo, Abrir Fechaduras, Prestidigitação e Procurar a até 9 m de distância.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 604 AND TALENTO = 'Prestidigitação Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia (mais vezes em níveis maiores), o personagem se torna incorpóreo.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 605 AND TALENTO = 'Incorpóreo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia (mais vezes em níveis maiores), o personagem assume uma forma de sombra.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 607 AND TALENTO = 'Forma de Sombra';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'No 1º nível, o psion escolhe a disciplina psiônica em que se especializa, o que define perícias de classe e poderes exclusivos.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 608 AND TALENTO = 'Disciplina';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Até três vezes por dia, o personagem faz um ataque de toque corpo a corpo que causa 1d6 de dano.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 609 AND TALENTO = 'Toque Incorpóreo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem mantém o bônus de armadura na CA mesmo quando incorpóreo.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 610 AND TALENTO = 'Armadura Desencarnada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia, como ação padrão, o personagem se torna incorpóreo por um tempo limitado.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 611 AND TALENTO = 'Abandonar o Corpo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem escolhe peças do seu equipamento que o acompanham quando fica incorpóreo.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 612 AND TALENTO = 'Assumir Equipamento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Quando incorpóreo, o personagem pode assumir a aparência de qualquer criatura Pequena, Média ou Grande.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 613 AND TALENTO = 'Assumir Semelhança';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Quando incorpóreo, o personagem pode produzir um efeito de força telecinética como ação padrão.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 615 AND TALENTO = 'Força Telecinética';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem se liga às mentes de outras criaturas e pode se transferir para elas.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 616 AND TALENTO = 'Ponte Desencarnada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem se torna um ser de mente quase pura e permanentemente incorpóreo.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 617 AND TALENTO = 'Desencarnado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Os níveis nesta classe se somam aos níveis de monge para o dano desarmado, o bônus na CA e o deslocamento sem armadura.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 618 AND TALENTO = 'Habilidades de Monge';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem recebe um talento psiônico adicional, respeitando os pré-requisitos.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 619 AND TALENTO = 'Talento Psiônico Adicional';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Como ação equivalente a movimento, o personagem cria um chicote de fogo de 4,5 m que causa dano de fogo.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 620 AND TALENTO = 'Chicote de Fogo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem recebe +4 de bônus nos testes de resistência contra magias e efeitos de fogo e calor.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 621 AND TALENTO = 'Adaptação ao Fogo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'As chamas envolvem uma das mãos do personagem, sem feri-lo; os ataques desarmados causam dano de fogo extra.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 622 AND TALENTO = 'Mão em Chamas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Como ação padrão, o personagem lança um raio de fogo contra um alvo a até 18 m.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 623 AND TALENTO = 'Rajada de Fogo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'As chamas envolvem uma arma do personagem, sem ferir o personagem nem a arma; a arma causa dano de fogo extra.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 624 AND TALENTO = 'Arma em Chamas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'As chamas envolvem todo o corpo do personagem, sem feri-lo; ele recebe bônus e causa dano de fogo a quem o tocar.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 625 AND TALENTO = 'Nimbo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Gastando o foco psiônico, o personagem caminha literalmente no ar, deixando pegadas de fogo.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 626 AND TALENTO = 'Caminhar no Fogo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem recebe +8 de bônus nos testes de resistência contra fogo e calor e resistência a fogo.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 627 AND TALENTO = 'Não Temer o Fogo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Com Mão em Chamas ou Arma em Chamas, o ataque causa 4d6 pontos de dano de fogo extra.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 628 AND TALENTO = 'Arma em Chamas Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Gastando o foco psiônico, o personagem eleva a temperatura interna de uma criatura viva próxima, podendo matá-la.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 629 AND TALENTO = 'Morte pelo Calor';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia, o personagem cria uma enorme explosão de chamas à sua volta.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 630 AND TALENTO = 'Conflagração';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem enxerga no escuro como se estivesse sempre sob a magia Visão no Escuro.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 631 AND TALENTO = 'Visão no Escuro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem cria ilusões visuais, como a magia Imagem Silenciosa.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 632 AND TALENTO = 'Ilusão das Sombras';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem convoca uma sombra, um morto-vivo que o acompanha e tem a mesma tendência que ele.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 633 AND TALENTO = 'Invocar Sombra';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem viaja entre sombras como pela magia Porta Dimensional; a distância diária aumenta com o nível.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 634 AND TALENTO = 'Salto das Sombras';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia, quando um golpe em combate o levaria a 0 pontos de vida ou menos, o personagem tenta rolar para sofrer metade do dano (teste de Reflexos).' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 636 AND TALENTO = 'Rolamento Defensivo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Se falhar num teste de resistência contra um encantamento, o personagem pode repetir o teste 1 rodada depois.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 637 AND TALENTO = 'Mente Escorregadia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem sente a presença do inimigo predileto a até 18 m, mesmo através de paredes ou na escuridão.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 638 AND TALENTO = 'Sentir Inimigos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Criaturas que tentarem devorar o cérebro do personagem precisam passar num teste ou ficam nauseadas.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 639 AND TALENTO = 'Náusea Cerebral';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem recebe +4 de bônus de competência nos testes de resistência contra compulsões e efeitos de ação mental.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 640 AND TALENTO = 'Barreira Lúcida';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem fica protegido de itens, poderes e magias que revelam localização.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 641 AND TALENTO = 'Cegueira Cerebral';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Os ataques do personagem ajudam a vencer a resistência a poderes do alvo.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 642 AND TALENTO = 'Romper Resistência a Poderes';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem fica protegido de itens, poderes e magias que influenciam a mente.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 643 AND TALENTO = 'Imunidade Cerebral';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Se passar no teste de resistência contra uma rajada mental, o efeito se volta contra quem o atacou.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 644 AND TALENTO = 'Retorno de Explosão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Como ação de movimento, o lâmina da alma cria uma lâmina semissólida de energia psíquica, que funciona como uma arma mágica de corpo a corpo.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 645 AND TALENTO = 'Lâmina Mental';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O lâmina da alma pode arremessar a lâmina mental como arma de ataque à distância (incremento de 9 m).' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 649 AND TALENTO = 'Arremessar Lâmina Mental';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Como ação de movimento, o lâmina da alma carrega a lâmina mental de energia psíquica destrutiva, que causa dano extra no próximo acerto.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 651 AND TALENTO = 'Golpe Psíquico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O lâmina da alma materializa a lâmina mental como ação livre.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 652 AND TALENTO = 'Sacar Livre';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Com uma ação de rodada completa, o lâmina da alma muda a forma da lâmina mental.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 653 AND TALENTO = 'Moldar Lâmina Mental';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O lâmina da alma acrescenta habilidades especiais de arma à lâmina mental.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 654 AND TALENTO = 'Aprimorar Lâmina Mental';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O lâmina da alma divide a lâmina mental em várias lâminas e ataca todos os oponentes ao alcance.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 655 AND TALENTO = 'Vento de Lâminas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'No golpe psíquico, o lâmina da alma pode causar dano de Inteligência, Sabedoria ou Carisma no lugar do dano extra.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 658 AND TALENTO = 'Faca na Alma';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O lâmina da alma arremessa tantas lâminas mentais por rodada quanto o número de ataques corpo a corpo que poderia fazer.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 659 AND TALENTO = 'Arremesso Múltiplo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O taumaturgista tem mais facilidade para convencer aliados extraplanares a ajudá-lo.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 660 AND TALENTO = 'Aliado Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'As magias de convocação do taumaturgista duram o dobro, como pelo talento Estender Magia.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 662 AND TALENTO = 'Invocação Estendida';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O taumaturgista prepara uma magia de convocação ou chamado para ser ativada por um evento, como a magia Contingência.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 663 AND TALENTO = 'Conjuração Contingente';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O taumaturgista usa as magias de aliado extraplanar para chamar uma criatura que serve como parceiro.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 664 AND TALENTO = 'Coorte Planar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem atrai um servo leal e seguidores, como pelo talento Liderança.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 665 AND TALENTO = 'Pastor de Servos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem aprende o poder Enfeitiçar Psiônico e pode manifestá-lo com custo reduzido uma vez por dia.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 666 AND TALENTO = 'Enfeitiçar Psiônico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem aprende o poder Dominar Psiônico e pode manifestá-lo com custo reduzido uma vez por dia.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 667 AND TALENTO = 'Dominar Psiônico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem domina mais tipos de criaturas sem pagar pontos de poder adicionais.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 668 AND TALENTO = 'Dominação Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem domina ainda mais tipos de criaturas sem pagar pontos de poder adicionais.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 669 AND TALENTO = 'Dominação Superior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem pode ter um segundo servo.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 670 AND TALENTO = 'Mestre Duplo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia (mais vezes em níveis maiores), o personagem usa Enviar Mensagem como habilidade similar a magia.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 671 AND TALENTO = 'Enviar Mensagem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia (mais vezes em níveis maiores), o personagem usa Escudo da Ordem como habilidade similar a magia.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 672 AND TALENTO = 'Escudo da Ordem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia (mais vezes em níveis maiores), o personagem usa Libertação como habilidade similar a magia.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 673 AND TALENTO = 'Libertação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia (mais vezes em níveis maiores), o personagem usa Arrombar como habilidade similar a magia.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 674 AND TALENTO = 'Arrombar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia (mais vezes em níveis maiores), o personagem usa Âncora Dimensional como habilidade similar a magia.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 675 AND TALENTO = 'Âncora Dimensional';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia (mais vezes em níveis maiores), o personagem se torna guardião de um portal e impede a passagem por ele.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 676 AND TALENTO = 'Guardião do Portal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por dia (mais vezes em níveis maiores), o personagem usa Jaula de Força como habilidade similar a magia.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 677 AND TALENTO = 'Jaula de Força';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Uma vez por semana (mais vezes em níveis maiores), o personagem usa Prisão como habilidade similar a magia.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 678 AND TALENTO = 'Prisão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem aprende a causar mais dano e a resistir melhor: recebe bônus em combate.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 679 AND TALENTO = 'Corrente de Superioridade Pessoal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem aprende a evitar os contra-ataques inimigos: recebe bônus na CA.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 680 AND TALENTO = 'Corrente de Postura Defensiva';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem desperta em si o espírito do corpo resistente e recebe pontos de vida ou bônus de resistência.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 681 AND TALENTO = 'Corpo Resistente';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Com uma arma corpo a corpo, o personagem faz golpes amplos que atingem vários quadrados ameaçados.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 682 AND TALENTO = 'Golpe Amplo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem descobre a violência por trás de toda luta e recebe poderosos bônus de combate.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 683 AND TALENTO = 'Corrente de Força Avassaladora';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Ao manifestar um poder, o desvairado libera um surto selvagem e manifesta como se tivesse níveis a mais.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 684 AND TALENTO = 'Surto Selvagem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Depois de cada surto selvagem, o desvairado pode ser dominado pelo esforço e ficar atordoado, perdendo pontos de poder.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 685 AND TALENTO = 'Enervação Psíquica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O desvairado recebe bônus na CA contra ataques de toque (inclusive raios).' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 686 AND TALENTO = 'Evitar Toque';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Ao usar o surto selvagem, o desvairado recebe +1 de bônus de moral nas jogadas de ataque, de dano e nos testes de resistência por algumas rodadas.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 687 AND TALENTO = 'Euforia Crescente';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Quem manifestar um poder de telepatia no desvairado paga pontos de poder adicionais.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 688 AND TALENTO = 'Mente Volátil';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'A habilidade no estilo de combate escolhido (arquearia ou duas armas) melhora outra vez: o ranger recebe o talento de maestria do estilo sem precisar cumprir os pré-requisitos.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 781 AND TALENTO = 'Maestria no Estilo de Combate';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'A habilidade no estilo de combate escolhido melhora: o ranger recebe Tiro Múltiplo (arquearia) ou Combater com Duas Armas Aprimorado (duas armas) sem precisar cumprir os pré-requisitos.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 799 AND TALENTO = 'Estilo de Combate Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O ranger escolhe um estilo de combate, arquearia ou duas armas, e recebe Tiro Rápido ou Combater com Duas Armas sem precisar cumprir os pré-requisitos. Os benefícios valem só com armadura leve ou sem armadura.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 800 AND TALENTO = 'Estilo de Combate';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Duas vezes por dia (mais vezes em níveis maiores), o personagem altera a probabilidade: obriga alguém a rolar de novo uma jogada.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 1033 AND TALENTO = 'Ajuste de Probabilidade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem não sofre mais penalidades de habilidade por idade e não pode ser envelhecido por magia. As penalidades já sofridas permanecem, mas os bônus continuam a aumentar, e o personagem ainda morre de velhice quando chega a hora.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 1042 AND TALENTO = 'Corpo Atemporal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Num teste de Reflexos bem-sucedido o personagem não sofre dano nenhum, e mesmo num teste fracassado sofre só metade do dano.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 1187 AND TALENTO = 'Evasão Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem aprende um idioma novo.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 1284 AND TALENTO = 'Idioma Adicional';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem recebe os serviços de uma montaria excepcionalmente inteligente, forte e leal, que pode convocar uma vez por dia e fica mais forte com o nível.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 1452 AND TALENTO = 'Montaria Especial';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O personagem recebe um talento adicional, escolhido entre os talentos que a classe permite.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 1664 AND TALENTO = 'Talento Adicional';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O guerreiro recebe um talento adicional escolhido entre os talentos de guerreiro, respeitando os pré-requisitos.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 2277 AND TALENTO = 'Talento Adicional de Guerreiro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O mago recebe um talento adicional: um talento metamágico, de criação de item ou Domínio de Magia.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 2432 AND TALENTO = 'Talento Adicional de Mago';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'O monge recebe um talento adicional da lista de talentos de monge, sem precisar cumprir os pré-requisitos.' || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID = 2435 AND TALENTO = 'Talento Adicional de Monge';
INSERT INTO textos_guarda VALUES (changes());

DROP TABLE textos_guarda;
