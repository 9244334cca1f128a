-- Spell summaries and descriptions in Portuguese, keyed by id and name (the guard fails the build
-- on a moved row). The spell page sets "Componente Material:", "Foco:" and the like in bold.

CREATE TEMP TABLE textos_guarda (linhas INTEGER CHECK (linhas = 1));

UPDATE magias SET RESUMO = 'O alvo recebe +4 de Força por 1 min./nível.', DESCRICAO = 'O alvo fica mais forte. A magia concede +4 de bônus de melhoria na Força, com os benefícios habituais nas jogadas de ataque corpo a corpo, nas jogadas de dano corpo a corpo e nos outros usos do modificador de Força.' || char(10) || 'Componente Material: Alguns pelos, ou uma pitada de esterco, de um touro (somente conjuradores arcanos).'
 WHERE ID = 144 AND MAGIA = 'Força do Touro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET RESUMO = 'Cura 1d8 de dano +1/nível (máximo +5).', DESCRICAO = 'Ao tocar uma criatura viva com a mão, você canaliza energia positiva que cura 1d8 pontos de dano +1 ponto por nível de conjurador (máximo +5).' || char(10) || 'Como os mortos-vivos são movidos por energia negativa, esta magia causa dano a eles em vez de curar seus ferimentos. Um morto-vivo pode usar sua resistência à magia e pode fazer um teste de resistência de Vontade para sofrer metade do dano.'
 WHERE ID = 200 AND MAGIA = 'Curar Ferimentos Leves';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET RESUMO = '1d6 de dano por nível, raio de 6 m.', DESCRICAO = 'Uma bola de fogo é uma explosão de chamas que detona com um rugido baixo e causa 1d6 pontos de dano de fogo por nível de conjurador (máximo 10d6) a todas as criaturas na área. Objetos desacompanhados também sofrem esse dano. A explosão quase não causa pressão.' || char(10) || 'Você aponta o dedo e determina o alcance (distância e altura) em que a bola de fogo vai explodir. Uma pequena conta brilhante, do tamanho de uma ervilha, parte do seu dedo e, a menos que atinja um corpo material ou uma barreira sólida antes de chegar ao alcance escolhido, desabrocha na bola de fogo nesse ponto. (Um impacto antecipado resulta numa detonação antecipada.) Se você tentar fazer a conta passar por uma abertura estreita, como uma seteira, precisa acertar a abertura com um ataque de toque à distância; caso contrário, a conta atinge a barreira e detona antes da hora.' || char(10) || 'A bola de fogo incendeia materiais combustíveis e danifica objetos na área. Ela pode derreter metais com baixo ponto de fusão, como chumbo, ouro, cobre, prata e bronze. Se o dano causado a uma barreira no caminho a despedaçar ou atravessar, a bola de fogo pode continuar além dela, se a área permitir; caso contrário, ela para na barreira como qualquer outro efeito de magia.' || char(10) || 'Componente Material: Uma pequena bola de guano de morcego e enxofre.'
 WHERE ID = 296 AND MAGIA = 'Bola de Fogo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET RESUMO = 'O alvo voa com deslocamento de 18 m.', DESCRICAO = 'O alvo pode voar com deslocamento de 18 m (ou 12 m se vestir armadura média ou pesada, ou se carregar carga média ou pesada). Ele sobe com metade do deslocamento e desce com o dobro, e sua capacidade de manobra é boa. Voar com esta magia exige tanta concentração quanto andar, de modo que o alvo pode atacar ou conjurar magias normalmente. O alvo pode fazer uma investida, mas não correr, e não pode levar pelo ar mais peso que sua carga máxima, além da armadura que vestir.' || char(10) || 'Se a duração da magia terminar enquanto o alvo ainda estiver no ar, a magia se desfaz aos poucos: o alvo desce flutuando 18 m por rodada durante 1d6 rodadas. Se chegar ao chão nesse tempo, pousa em segurança; senão, cai o resto da distância e sofre 1d6 pontos de dano a cada 3 m de queda. Como dissipar uma magia a encerra, o alvo também desce desse modo se a magia for dissipada, mas não se for anulada por um Campo Antimagia.' || char(10) || 'Foco: Uma pena da asa de qualquer ave (somente conjuradores arcanos).'
 WHERE ID = 303 AND MAGIA = 'Voo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET RESUMO = 'Uma criatura por nível fica mais rápida: +1 nas jogadas de ataque, na CA e nos testes de Reflexos.', DESCRICAO = 'As criaturas transmutadas se movem e agem mais depressa que o normal. Essa velocidade extra tem vários efeitos.' || char(10) || 'Ao fazer um ataque total, uma criatura acelerada pode fazer um ataque extra com qualquer arma que esteja empunhando. O ataque usa o bônus base de ataque completo da criatura, mais os modificadores adequados à situação. (Este efeito não se acumula com efeitos semelhantes, como o de uma arma com a habilidade especial Velocidade, e não concede uma ação extra: você não pode usá-lo para conjurar uma segunda magia nem fazer outra ação extra na rodada.)' || char(10) || 'Uma criatura acelerada recebe +1 de bônus nas jogadas de ataque e +1 de bônus de esquiva na CA e nos testes de resistência de Reflexos. Qualquer condição que faça você perder o bônus de Destreza na Classe de Armadura (se houver) também faz perder os bônus de esquiva.' || char(10) || 'Todas as formas de deslocamento da criatura acelerada (incluindo terrestre, escavação, escalada, voo e natação) aumentam em 9 m, até o máximo do dobro do deslocamento normal do alvo naquela forma. Esse aumento conta como bônus de melhoria e afeta a distância de salto como de costume para deslocamentos maiores.' || char(10) || 'Vários efeitos de Velocidade não se acumulam. Velocidade dissipa e contraria Lentidão.' || char(10) || 'Componente Material: Uma lasca de raiz de alcaçuz.'
 WHERE ID = 340 AND MAGIA = 'Velocidade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET RESUMO = 'O alvo fica invisível por 1 min./nível ou até atacar.', DESCRICAO = 'A criatura ou o objeto tocado fica invisível e desaparece da vista, até da visão no escuro. Se o alvo for uma criatura carregando equipamento, o equipamento também desaparece. Se você conjurar a magia em outra criatura, nem você nem seus aliados conseguem ver o alvo, a menos que normalmente vejam coisas invisíveis ou usem magia para isso.' || char(10) || 'Itens que uma criatura invisível deixa cair ou larga ficam visíveis; itens que ela apanha desaparecem se forem guardados nas roupas ou bolsas que ela veste. A luz, porém, nunca fica invisível, embora a fonte da luz possa ficar (o efeito é o de uma luz sem fonte visível). Qualquer parte de um item carregado pelo alvo que se estenda a mais de 3 m dele fica visível.' || char(10) || 'Naturalmente, o alvo não fica magicamente silencioso, e certas condições podem torná-lo detectável (como pisar numa poça). A magia termina se o alvo atacar qualquer criatura. Para esta magia, um ataque inclui qualquer magia que tenha um inimigo como alvo ou cuja área ou efeito inclua um inimigo. (Quem é inimigo depende da percepção do personagem invisível.) Ações dirigidas a objetos desacompanhados não encerram a magia. Causar dano indiretamente não é um ataque. Assim, um ser invisível pode abrir portas, falar, comer, subir escadas, invocar monstros e mandá-los atacar, cortar as cordas de uma ponte com inimigos sobre ela, ativar armadilhas à distância, abrir uma grade levadiça para soltar cães de ataque e assim por diante. Se o alvo atacar diretamente, porém, fica visível imediatamente, com todo o seu equipamento. Magias como Bênção, que afetam aliados mas não inimigos, não contam como ataques para este fim, mesmo que incluam inimigos na área.' || char(10) || 'Invisibilidade pode se tornar permanente (somente em objetos) com a magia Permanência.' || char(10) || 'Componente Material: Um cílio envolto num pouco de goma arábica (somente conjuradores arcanos).'
 WHERE ID = 388 AND MAGIA = 'Invisibilidade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET RESUMO = 'Eletricidade causa 1d6 de dano por nível.', DESCRICAO = 'Você libera uma poderosa descarga de energia elétrica que causa 1d6 pontos de dano de eletricidade por nível de conjurador (máximo 10d6) a cada criatura na área. O relâmpago começa na ponta dos seus dedos.' || char(10) || 'O relâmpago incendeia materiais combustíveis e danifica objetos no seu caminho. Ele pode derreter metais com baixo ponto de fusão, como chumbo, ouro, cobre, prata ou bronze. Se o dano causado a uma barreira no caminho a despedaçar ou atravessar, o relâmpago pode continuar além dela, se o alcance da magia permitir; caso contrário, ele para na barreira como qualquer outro efeito de magia.' || char(10) || 'Componente Material: Um tufo de pelo e um bastão de âmbar, cristal ou vidro.'
 WHERE ID = 403 AND MAGIA = 'Relâmpago';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET RESUMO = 'Concede ao alvo +4 de bônus de armadura.', DESCRICAO = 'Um campo de energia invisível, mas tangível, envolve o alvo da magia, concedendo +4 de bônus de armadura na CA.' || char(10) || 'Ao contrário de uma armadura comum, a Armadura Arcana não impõe penalidade de armadura nos testes, chance de falha de magia arcana nem redução de deslocamento. Como é feita de energia, criaturas incorpóreas não conseguem atravessá-la como fazem com armaduras normais.' || char(10) || 'Foco: Um pedaço de couro curtido.'
 WHERE ID = 410 AND MAGIA = 'Armadura Arcana';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET RESUMO = '1d4+1 de dano; +1 míssil a cada dois níveis acima do 1º (máximo 5).', DESCRICAO = 'Um míssil de energia mágica parte da ponta do seu dedo e atinge o alvo, causando 1d4+1 pontos de dano de energia.' || char(10) || 'O míssil acerta sem falhar, mesmo que o alvo esteja em combate corpo a corpo ou tenha menos que cobertura total ou camuflagem total. Não é possível escolher partes específicas de uma criatura. Objetos inanimados não sofrem dano com a magia.' || char(10) || 'A cada dois níveis de conjurador acima do 1º, você ganha um míssil adicional: dois no 3º nível, três no 5º, quatro no 7º e o máximo de cinco mísseis no 9º nível ou acima. Se disparar vários mísseis, você pode fazê-los atingir uma única criatura ou várias. Cada míssil atinge somente uma criatura. Você precisa escolher os alvos antes de testar a resistência à magia ou rolar o dano.'
 WHERE ID = 426 AND MAGIA = 'Mísseis Mágicos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET RESUMO = 'Põe 4 DV de criaturas em sono mágico.', DESCRICAO = 'A magia Sono faz um sono mágico cair sobre 4 Dados de Vida de criaturas. As criaturas com menos DV são afetadas primeiro.' || char(10) || 'Entre criaturas com os mesmos DV, as mais próximas do ponto de origem da magia são afetadas primeiro. Dados de Vida insuficientes para afetar uma criatura são desperdiçados.' || char(10) || 'Criaturas adormecidas ficam indefesas. Um tapa ou um ferimento acorda a criatura afetada, mas barulho normal não. Acordar uma criatura é uma ação padrão (uma aplicação da ação Ajudar Outro).' || char(10) || 'Sono não afeta criaturas inconscientes, constructos nem mortos-vivos.' || char(10) || 'Componente Material: Uma pitada de areia fina, pétalas de rosa ou um grilo vivo.'
 WHERE ID = 582 AND MAGIA = 'Sono';
INSERT INTO textos_guarda VALUES (changes());

-- Spell descriptions of the lower levels.

UPDATE magias SET DESCRICAO = 'Você dispara um pequeno globo de ácido contra o alvo. Precisa acertar um ataque de toque à distância. O globo causa 1d3 pontos de dano de ácido.'
 WHERE ID = 97 AND MAGIA = 'Respingo Ácido';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Alarme soa um alarme mental ou audível cada vez que uma criatura Miúda ou maior entra na área protegida ou a toca. Quem disser a senha (definida por você ao conjurar) não dispara o alarme. Você escolhe ao conjurar se o alarme será mental ou audível.' || char(10) || 'Alarme mental: alerta você (e só você) enquanto estiver a até 1,5 km da área protegida. Você sente um único aviso mental que o acorda do sono normal, mas não perturba a concentração. Silêncio não afeta o alarme mental.' || char(10) || 'Alarme audível: produz o som de uma sineta, que qualquer um a até 18 m da área ouve com clareza. Reduza a distância em 3 m para cada porta fechada no caminho e em 6 m para cada parede sólida. Em silêncio, o toque pode ser ouvido fraco a até 54 m. O som dura 1 rodada. Criaturas dentro de uma magia Silêncio não o ouvem.' || char(10) || 'Criaturas etéreas ou astrais não disparam o alarme.' || char(10) || 'Alarme pode se tornar permanente com a magia Permanência.' || char(10) || 'Foco: Uma sineta minúscula e um pedaço de fio de prata muito fino (somente conjuradores arcanos).'
 WHERE ID = 100 AND MAGIA = 'Alarme';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você obriga um animal Miúdo a ir até um lugar que você indicar. O uso mais comum é fazer um animal levar uma mensagem aos seus aliados. O animal não pode ser domado ou treinado por outra pessoa, o que exclui familiares e companheiros animais.' || char(10) || 'Usando como isca uma comida que o animal aprecie, você o chama; ele se aproxima e espera suas ordens. Você pode gravar na mente dele um lugar que conheça bem ou um marco óbvio. As instruções precisam ser simples, porque o animal depende do seu conhecimento e não acha o destino sozinho. Você pode prender nele um objeto pequeno ou um bilhete. O animal vai ao local indicado e espera ali até a magia acabar, quando volta às atividades normais.' || char(10) || 'Enquanto espera, deixa que outros se aproximem e tirem o pergaminho ou objeto que leva. O destinatário não ganha nenhuma capacidade especial de se comunicar com o animal ou de ler a mensagem (se estiver num idioma que não conhece, por exemplo).' || char(10) || 'Componente Material: Um pedaço de comida que o animal goste.'
 WHERE ID = 105 AND MAGIA = 'Mensageiro Animal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você anima um objeto não vivo parecido com uma corda. O comprimento máximo considera uma corda de 2,5 cm de diâmetro; reduza-o em 50% a cada 2,5 cm a mais de espessura e aumente-o em 50% cada vez que o diâmetro cair pela metade.' || char(10) || 'Os comandos possíveis são "enrolar" (formar um rolo arrumado), "enrolar e dar nó", "laçar", "laçar e dar nó", "amarrar e dar nó" e os contrários de todos ("desenrolar" e assim por diante). Você dá um comando por rodada como ação de movimento, como ao dirigir uma magia ativa.' || char(10) || 'A corda só envolve uma criatura ou objeto a até 30 cm dela (não se estica até o alvo), então precisa ser arremessada perto dele, com um ataque de toque à distância (incremento de distância 3 m). Uma corda de cânhamo comum de 2,5 cm tem 2 pontos de vida, CA 10 e exige um teste de Força (CD 23) para ser rompida. A corda não causa dano, mas pode servir para derrubar ou para enredar um oponente que falhe num teste de Reflexos. Uma criatura presa por ela precisa de um teste de Concentração (CD 15) para conjurar magias; uma criatura enredada se solta com um teste de Arte da Fuga (CD 20).' || char(10) || 'A corda e os nós dados nela não são mágicos.' || char(10) || 'A magia dá +2 nos testes de Usar Cordas feitos com a corda transmutada.' || char(10) || 'Não anima objetos carregados ou vestidos por uma criatura.'
 WHERE ID = 111 AND MAGIA = 'Animar Corda';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia permite inscrever sua runa ou marca pessoal, de no máximo seis caracteres. A escrita pode ser visível ou invisível. A Marca Arcana grava a runa em qualquer substância sem danificar o material. Uma marca invisível brilha e fica visível sob Detectar Magia, embora não necessariamente compreensível.' || char(10) || 'Ver o Invisível, Visão da Verdade, uma Gema da Visão ou um Manto dos Olhos também permitem ver uma marca invisível. Ler Magias revela as palavras, se houver. A marca não pode ser dissipada, mas pode ser removida por quem a fez ou pela magia Apagar.' || char(10) || 'Numa criatura viva, o desgaste normal faz a marca sumir aos poucos em cerca de um mês.' || char(10) || 'A Marca Arcana precisa ser conjurada num objeto antes de Convocação Instantânea no mesmo objeto (veja essa magia).'
 WHERE ID = 118 AND MAGIA = 'Marca Arcana';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Perdição enche seus inimigos de medo e dúvida. Cada criatura afetada sofre -1 nas jogadas de ataque e -1 nos testes de resistência contra efeitos de medo.' || char(10) || 'Perdição contraria e dissipa Bênção.'
 WHERE ID = 126 AND MAGIA = 'Perdição';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Bênção enche seus aliados de coragem. Cada aliado recebe +1 de bônus de moral nas jogadas de ataque e nos testes de resistência contra efeitos de medo.' || char(10) || 'Bênção contraria e dissipa Perdição.'
 WHERE ID = 136 AND MAGIA = 'Bênção';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta transmutação enche um frasco (meio litro) de água com energia positiva, transformando-a em água benta.' || char(10) || 'Componente Material: 2,5 kg de prata em pó (25 PO).'
 WHERE ID = 137 AND MAGIA = 'Abençoar Água';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta transmutação faz uma arma acertar com precisão inimigos malignos. Ela é tratada como tendo +1 de bônus de melhoria para vencer a redução de dano de criaturas malignas ou atingir criaturas malignas incorpóreas (mas a magia não concede um bônus de melhoria real). A arma também se torna boa, o que vence a redução de dano de certas criaturas (esse efeito substitui e suprime qualquer outra tendência da arma). Flechas ou virotes podem ser transmutados um a um, mas armas de disparo afetadas (como arcos) não passam o benefício aos projéteis.' || char(10) || 'Além disso, todas as jogadas para confirmar decisivos contra inimigos malignos são automaticamente bem-sucedidas: toda ameaça vira um sucesso decisivo. Este último efeito não vale para armas que já têm um efeito mágico ligado a decisivos, como uma arma afiada ou uma espada vorpal.'
 WHERE ID = 138 AND MAGIA = 'Abençoar Arma';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Um cone de chamas escaldantes sai das pontas dos seus dedos. Toda criatura na área sofre 1d4 pontos de dano de fogo por nível de conjurador (máximo 5d4). Materiais inflamáveis tocados pelas chamas pegam fogo; apagar itens em chamas é uma ação de rodada completa.'
 WHERE ID = 146 AND MAGIA = 'Mãos Flamejantes';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia acalma e aquieta animais, tornando-os dóceis e inofensivos. Só afeta animais comuns (de Inteligência 1 ou 2). Todos os alvos precisam ser da mesma espécie e estar a no máximo 9 m uns dos outros. O máximo de Dados de Vida afetados é 2d4 + nível de conjurador. Um animal atroz ou treinado para atacar ou vigiar tem direito a teste de resistência; os outros não.' || char(10) || 'As criaturas afetadas ficam onde estão e não atacam nem fogem. Não ficam indefesas e se defendem normalmente se atacadas. Qualquer ameaça encerra a magia nas criaturas ameaçadas.'
 WHERE ID = 149 AND MAGIA = 'Acalmar Animais';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'A criatura afetada fica amedrontada. Se passar num teste de Vontade, fica abalada por 1 rodada. Criaturas com 6 ou mais Dados de Vida são imunes a este efeito.' || char(10) || 'Causar Medo contraria e dissipa Remover Medo.'
 WHERE ID = 153 AND MAGIA = 'Causar Medo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Enfeitiçar Pessoa, mas afeta uma criatura do tipo animal.'
 WHERE ID = 157 AND MAGIA = 'Enfeitiçar Animal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Este encantamento faz um humanoide ver você como um amigo e aliado de confiança (a atitude dele fica amistosa). Se a criatura estiver sendo ameaçada ou atacada por você ou seus aliados, recebe +5 no teste de resistência.' || char(10) || 'A magia não permite controlar a pessoa enfeitiçada como um autômato, mas ela interpreta suas palavras e ações da forma mais favorável. Você pode tentar dar ordens, mas precisa vencer um teste resistido de Carisma para convencê-la a fazer algo que normalmente não faria (sem novas tentativas). Ela nunca obedece ordens suicidas ou claramente prejudiciais, mas pode ser convencida de que algo muito perigoso vale a pena. Qualquer ato seu ou de aliados aparentes que ameace a pessoa enfeitiçada encerra a magia. Você precisa falar o idioma dela para dar ordens, ou ser bom em mímica.'
 WHERE ID = 160 AND MAGIA = 'Enfeitiçar Pessoa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'O toque da sua mão, que brilha com energia azul, perturba a força vital de criaturas vivas. Cada toque canaliza energia negativa e causa 1d6 pontos de dano; a criatura tocada também sofre 1 ponto de dano de Força, a menos que passe num teste de Fortitude. Você pode usar este ataque de toque corpo a corpo até uma vez por nível.' || char(10) || 'Um morto-vivo tocado não sofre nenhum desses danos, mas precisa passar num teste de Vontade ou foge em pânico por 1d4 rodadas + 1 rodada por nível de conjurador.'
 WHERE ID = 162 AND MAGIA = 'Toque Gélido';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Um cone vívido de cores conflitantes sai da sua mão, deixando as criaturas atordoadas, talvez cegas, e possivelmente inconscientes.' || char(10) || 'Cada criatura no cone é afetada conforme seus Dados de Vida:' || char(10) || '2 DV ou menos: inconsciente, cega e atordoada por 2d4 rodadas, depois cega e atordoada por 1d4 rodadas e depois atordoada por 1 rodada (só criaturas vivas ficam inconscientes).' || char(10) || '3 ou 4 DV: cega e atordoada por 1d4 rodadas, depois atordoada por 1 rodada.' || char(10) || '5 DV ou mais: atordoada por 1 rodada.' || char(10) || 'Criaturas sem visão não são afetadas.' || char(10) || 'Componente Material: Uma pitada de pó ou areia vermelha, outra amarela e outra azul.'
 WHERE ID = 169 AND MAGIA = 'Leque Cromático';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você dá ao alvo uma única ordem, que ele cumpre da melhor forma possível na primeira oportunidade. Escolha entre:' || char(10) || 'Aproxime-se: no turno dele, o alvo vem na sua direção o mais rápido e diretamente possível por 1 rodada, sem fazer nada além de se mover, e provoca ataques de oportunidade normalmente.' || char(10) || 'Largue: no turno dele, o alvo larga o que estiver segurando e não pode pegar de volta até o turno seguinte.' || char(10) || 'Caia: no turno dele, o alvo se joga no chão e fica caído por 1 rodada; pode agir normalmente caído, com as penalidades cabíveis.' || char(10) || 'Fuja: no turno dele, o alvo se afasta de você o mais rápido possível por 1 rodada, sem fazer nada além de se mover, e provoca ataques de oportunidade normalmente.' || char(10) || 'Pare: o alvo fica parado por 1 rodada; não pode fazer ações, mas não é considerado indefeso.' || char(10) || 'Se o alvo não puder cumprir a ordem no próximo turno, a magia falha automaticamente.'
 WHERE ID = 170 AND MAGIA = 'Comando';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você entende as palavras faladas de criaturas ou lê mensagens escritas que de outro modo seriam incompreensíveis; nos dois casos, precisa tocar a criatura ou a escrita. Ler não garante entender o conteúdo, só o sentido literal. A magia permite entender ou ler um idioma desconhecido, não falá-lo nem escrevê-lo.' || char(10) || 'Textos são lidos à razão de uma página (250 palavras) por minuto. Escrita mágica não pode ser lida, mas a magia revela que é mágica. Certas magias de proteção (como Página Secreta e Escrita Ilusória) frustram a magia, que também não decifra códigos nem revela mensagens escondidas em textos normais.' || char(10) || 'Compreender Idiomas pode se tornar permanente com a magia Permanência.' || char(10) || 'Componente Material: Uma pitada de fuligem e alguns grãos de sal (somente conjuradores arcanos).'
 WHERE ID = 176 AND MAGIA = 'Compreender Idiomas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Confusão, mas deixa uma única criatura confusa por 1 rodada. Veja a magia Confusão para o efeito exato no alvo.'
 WHERE ID = 179 AND MAGIA = 'Confusão Menor';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia gera água boa para beber, como água limpa da chuva. A água pode ser criada numa área do tamanho exato para contê-la ou numa área até três vezes maior, talvez formando um aguaceiro ou enchendo vários recipientes pequenos.' || char(10) || 'Observação: magias de conjuração não podem criar substâncias ou objetos dentro de uma criatura. A água pesa cerca de 1 kg por litro.'
 WHERE ID = 194 AND MAGIA = 'Criar Água';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Curar Ferimentos Leves, mas cura apenas 1 ponto de dano.'
 WHERE ID = 202 AND MAGIA = 'Curar Ferimentos Mínimos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia enche um frasco (meio litro) de água com energia negativa, transformando-a em água profana. A água profana causa dano a extra-planares bons como a água benta causa a mortos-vivos e extra-planares malignos.' || char(10) || 'Componente Material: 2,5 kg de prata em pó (25 PO).'
 WHERE ID = 207 AND MAGIA = 'Amaldiçoar Água';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Conforme a versão escolhida, você cria até quatro luzes parecidas com lanternas ou tochas (e que iluminam como elas), até quatro esferas brilhantes (parecidas com fogos-fátuos) ou uma forma vagamente humanoide de brilho fraco. As luzes precisam ficar numa área de 3 m de raio umas em relação às outras, mas se movem como você quiser, sem exigir concentração: para a frente ou para trás, para cima ou para baixo, em linha reta ou dobrando esquinas. Elas se movem até 30 m por rodada. Uma luz se apaga se a distância entre você e ela passar do alcance da magia.' || char(10) || 'Globos de Luz pode se tornar permanente com a magia Permanência.'
 WHERE ID = 208 AND MAGIA = 'Globos de Luz';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Este encantamento turva a mente de um humanoide de 4 Dados de Vida ou menos, que não faz nenhuma ação. Humanoides de 5 DV ou mais não são afetados. Um alvo atordoado por esta magia não fica pasmo, então os atacantes não recebem vantagem especial contra ele.' || char(10) || 'Componente Material: Uma pitada de lã ou substância parecida.'
 WHERE ID = 212 AND MAGIA = 'Atordoar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Com a visão sombria concedida pelos poderes da não vida, você descobre o estado das criaturas à beira da morte no alcance da magia. Sabe na hora se cada criatura na área está morta, frágil (viva e ferida, com 3 pontos de vida ou menos), resistindo à morte (viva, com 4 ou mais pontos de vida), morta-viva ou nem viva nem morta (como um constructo).' || char(10) || 'Vigília da Morte enxerga através de qualquer magia ou habilidade que permita fingir-se de morto.'
 WHERE ID = 216 AND MAGIA = 'Vigília da Morte';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'O alvo fica imune a venenos temporariamente. Nenhum veneno no organismo dele ou a que for exposto durante a magia o afeta até a duração acabar. A magia não cura o dano que um veneno já tenha causado.'
 WHERE ID = 219 AND MAGIA = 'Retardar Envenenamento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você detecta um tipo específico de animal ou planta num cone que sai de você na direção em que estiver virado. Precisa pensar num tipo de animal ou planta ao usar a magia, mas pode trocá-lo a cada rodada. A informação depende de quanto tempo você examina uma área ou se concentra num tipo:' || char(10) || '1ª rodada: presença ou ausência daquele tipo de animal ou planta na área.' || char(10) || '2ª rodada: número de indivíduos do tipo na área e o estado do mais saudável.' || char(10) || '3ª rodada: estado e localização de cada indivíduo presente. Fora da linha de visão, você sabe a direção, mas não a posição exata.' || char(10) || 'Estados: normal (pelo menos 90% dos pontos de vida, sem doença); razoável (30% a 90% dos pontos de vida); ruim (menos de 30% dos pontos de vida, doente ou com um ferimento debilitante); fraco (0 pontos de vida ou menos, doença em estágio terminal ou aleijado). Se a criatura couber em mais de um estado, a magia indica o pior.' || char(10) || 'A cada rodada você pode apontar a detecção para uma nova área. A magia atravessa barreiras, mas é bloqueada por 30 cm de pedra, 2,5 cm de metal comum, uma folha fina de chumbo ou 90 cm de madeira ou terra.'
 WHERE ID = 224 AND MAGIA = 'Detectar Animais ou Plantas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Detectar o Mal, mas detecta as auras de criaturas caóticas, clérigos de divindades caóticas, magias caóticas e itens mágicos caóticos; se você for leal, fica vulnerável a uma aura caótica avassaladora.'
 WHERE ID = 225 AND MAGIA = 'Detectar o Caos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você sente a presença do mal. A informação depende de quanto tempo você examina uma área ou alvo:' || char(10) || '1ª rodada: presença ou ausência do mal.' || char(10) || '2ª rodada: número de auras malignas (criaturas, objetos ou magias) na área e a intensidade da mais forte. Se você for bom, a aura mais forte for avassaladora e a fonte tiver DV ou nível de pelo menos o dobro do seu nível de personagem, você fica atordoado por 1 rodada e a magia termina.' || char(10) || '3ª rodada: intensidade e localização de cada aura. Fora da linha de visão, você sabe a direção, mas não a posição exata.' || char(10) || 'Intensidade da aura: depende do tipo de criatura ou objeto maligno e dos seus DV, nível de conjurador ou (para clérigos) nível de classe. Se a aura se encaixar em mais de uma categoria, a magia indica a mais forte.' || char(10) || 'Criatura ou objeto | Fraca | Moderada | Forte | Avassaladora' || char(10) || 'Criatura maligna (DV) (1) | 10 ou menos | 11-25 | 26-50 | 51 ou mais' || char(10) || 'Morto-vivo (DV) | 2 ou menos | 3-8 | 9-20 | 21 ou mais' || char(10) || 'Extra-planar maligno (DV) | 1 ou menos | 2-4 | 5-10 | 11 ou mais' || char(10) || 'Clérigo de divindade maligna (níveis de classe) (2) | 1 | 2-4 | 5-10 | 11 ou mais' || char(10) || 'Item mágico ou magia maligna (nível de conjurador) | 2º ou menos | 3º-8º | 9º-20º | 21º ou mais' || char(10) || '(1) Exceto mortos-vivos e extra-planares, que têm linhas próprias. (2) Alguns personagens que não são clérigos emitem uma aura equivalente; a descrição da classe indica quando.' || char(10) || 'Aura remanescente: uma aura maligna permanece depois que a fonte se dissipa (magia) ou é destruída (criatura ou item). A magia apontada para o local indica uma aura tênue, que dura conforme a intensidade original: fraca 1d6 rodadas; moderada 1d6 minutos; forte 1d6 × 10 minutos; avassaladora 1d6 dias.' || char(10) || 'Animais, armadilhas, venenos e outros perigos não são malignos, e a magia não os detecta.' || char(10) || 'A cada rodada você pode apontar a detecção para uma nova área. A magia atravessa barreiras, mas é bloqueada por 30 cm de pedra, 2,5 cm de metal comum, uma folha fina de chumbo ou 90 cm de madeira ou terra.'
 WHERE ID = 226 AND MAGIA = 'Detectar o Mal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Detectar o Mal, mas detecta as auras de criaturas boas, clérigos ou paladinos de divindades boas, magias boas e itens mágicos bons; se você for mau, fica vulnerável a uma aura boa avassaladora. Poções de cura, antídotos e itens benéficos parecidos não são bons.'
 WHERE ID = 227 AND MAGIA = 'Detectar o Bem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Detectar o Mal, mas detecta as auras de criaturas leais, clérigos de divindades leais, magias leais e itens mágicos leais; se você for caótico, fica vulnerável a uma aura leal avassaladora.'
 WHERE ID = 228 AND MAGIA = 'Detectar a Ordem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você detecta auras mágicas. A quantidade de informação depende de quanto tempo você estuda uma área ou alvo.' || char(10) || '1ª rodada: presença ou ausência de auras mágicas.' || char(10) || '2ª rodada: número de auras mágicas diferentes e a intensidade da mais forte.' || char(10) || '3ª rodada: intensidade e localização de cada aura. Se os itens ou criaturas com as auras estiverem na linha de visão, você pode fazer testes de Identificar Magia para descobrir a escola de cada uma (um teste por aura; CD 15 + nível da magia, ou 15 + metade do nível de conjurador para efeitos que não são magias).' || char(10) || 'Áreas mágicas, vários tipos de magia ou emanações mágicas locais fortes podem distorcer ou esconder auras mais fracas.' || char(10) || 'Intensidade da aura: depende do nível da magia em funcionamento ou do nível de conjurador do item. Se uma aura se encaixar em mais de uma categoria, Detectar Magia indica a mais forte.' || char(10) || 'Magia ou objeto | Fraca | Moderada | Forte | Avassaladora' || char(10) || 'Magia em funcionamento (nível da magia) | 3º ou menos | 4º-6º | 7º-9º | 10º+ (nível divino)' || char(10) || 'Item mágico (nível de conjurador) | 5º ou menos | 6º-11º | 12º-20º | 21º+ (artefato)' || char(10) || 'Aura remanescente: uma aura mágica permanece depois que a fonte se dissipa (magia) ou é destruída (item mágico). Detectar Magia apontada para esse local indica uma aura tênue (mais fraca que uma aura fraca), que dura conforme a intensidade original: fraca 1d6 rodadas; moderada 1d6 minutos; forte 1d6 × 10 minutos; avassaladora 1d6 dias.' || char(10) || 'Extra-planares e elementais não são mágicos por si, mas, se foram convocados, a magia de conjuração é detectada.' || char(10) || 'A cada rodada você pode apontar a detecção para uma nova área. A magia atravessa barreiras, mas é bloqueada por 30 cm de pedra, 2,5 cm de metal comum, uma folha fina de chumbo ou 90 cm de madeira ou terra.' || char(10) || 'Detectar Magia pode se tornar permanente com a magia Permanência.'
 WHERE ID = 229 AND MAGIA = 'Detectar Magia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você descobre se uma criatura, objeto ou área foi envenenada ou é venenosa. Um teste de Sabedoria (CD 20) revela o tipo exato de veneno; quem tem a perícia Ofícios (Alquimia) pode tentar um teste de Ofícios (Alquimia) (CD 20) se falhar no de Sabedoria, ou antes dele.' || char(10) || 'A magia atravessa barreiras, mas é bloqueada por 30 cm de pedra, 2,5 cm de metal comum, uma folha fina de chumbo ou 90 cm de madeira ou terra.'
 WHERE ID = 230 AND MAGIA = 'Detectar Venenos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você detecta portas secretas, compartimentos, esconderijos e afins. Só detecta passagens, portas ou aberturas construídas de propósito para não serem encontradas. A informação depende de quanto tempo você examina uma área:' || char(10) || '1ª rodada: presença ou ausência de portas secretas.' || char(10) || '2ª rodada: número de portas secretas e a localização de cada uma. Fora da linha de visão, você sabe a direção, mas não a posição exata.' || char(10) || 'Cada rodada seguinte: o mecanismo ou gatilho de uma passagem secreta que você examine de perto.' || char(10) || 'A cada rodada você pode apontar a detecção para uma nova área. A magia atravessa barreiras, mas é bloqueada por 30 cm de pedra, 2,5 cm de metal comum, uma folha fina de chumbo ou 90 cm de madeira ou terra.'
 WHERE ID = 232 AND MAGIA = 'Detectar Portas Secretas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você detecta fossos simples, armadilhas de queda e laços, além de armadilhas mecânicas feitas de materiais naturais. Não detecta armadilhas complexas, inclusive alçapões.' || char(10) || 'A magia detecta certos perigos naturais: areia movediça (um laço), um sumidouro (um fosso) ou paredes de rocha natural instáveis (uma armadilha de queda). Não revela outras condições perigosas, nem armadilhas mágicas (exceto as que funcionam como fosso, queda ou laço; veja a magia Laço), nem armadilhas mecânicas complexas, nem as que foram desarmadas ou desativadas.' || char(10) || 'A informação depende de quanto tempo você examina uma área:' || char(10) || '1ª rodada: presença ou ausência de perigos.' || char(10) || '2ª rodada: número de perigos e a localização de cada um. Fora da linha de visão, você sabe a direção, mas não a posição exata.' || char(10) || 'Cada rodada seguinte: o tipo geral e o gatilho de um perigo que você examine de perto.' || char(10) || 'A cada rodada você pode apontar a detecção para uma nova área. A magia atravessa barreiras, mas é bloqueada por 30 cm de pedra, 2,5 cm de metal comum, uma folha fina de chumbo ou 90 cm de madeira ou terra.'
 WHERE ID = 233 AND MAGIA = 'Detectar Armadilhas e Fossos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você detecta a aura que envolve mortos-vivos. A informação depende de quanto tempo você examina uma área:' || char(10) || '1ª rodada: presença ou ausência de auras de mortos-vivos.' || char(10) || '2ª rodada: número de auras de mortos-vivos na área e a intensidade da mais forte. Se você for bom, a aura mais forte for avassaladora e a criatura tiver DV de pelo menos o dobro do seu nível de personagem, você fica atordoado por 1 rodada e a magia termina.' || char(10) || '3ª rodada: intensidade e localização de cada aura. Fora da linha de visão, você sabe a direção, mas não a posição exata.' || char(10) || 'Intensidade da aura, pelos DV do morto-vivo: 1 ou menos, fraca; 2-4, moderada; 5-10, forte; 11 ou mais, avassaladora.' || char(10) || 'Aura remanescente: a aura permanece depois que a fonte é destruída. A magia apontada para o local indica uma aura tênue, que dura conforme a intensidade original: fraca 1d6 rodadas; moderada 1d6 minutos; forte 1d6 × 10 minutos; avassaladora 1d6 dias.' || char(10) || 'A cada rodada você pode apontar a detecção para uma nova área. A magia atravessa barreiras, mas é bloqueada por 30 cm de pedra, 2,5 cm de metal comum, uma folha fina de chumbo ou 90 cm de madeira ou terra.' || char(10) || 'Componente Material: Um pouco de terra de uma sepultura (somente conjuradores arcanos).'
 WHERE ID = 235 AND MAGIA = 'Detectar Mortos-Vivos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você muda a sua aparência, inclusive roupas, armadura, armas e equipamento. Pode parecer até 30 cm mais baixo ou mais alto, magro, gordo ou meio-termo, mas não pode mudar o tipo de corpo. No resto, a mudança é como você quiser: acrescentar ou esconder um traço pequeno ou parecer outra pessoa por completo.' || char(10) || 'A magia não dá as habilidades nem os trejeitos da forma escolhida, nem muda o que se sente ao tocar ou ouvir você ou seu equipamento.' || char(10) || 'Usando a magia para se disfarçar, você recebe +10 no teste de Disfarce.' || char(10) || 'Uma criatura que interage com a ilusão tem direito a um teste de Vontade para percebê-la.'
 WHERE ID = 243 AND MAGIA = 'Disfarçar-se';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você dispara um raio de energia positiva. Precisa acertar um ataque de toque à distância; se o raio atingir um morto-vivo, causa 1d6 pontos de dano a ele.'
 WHERE ID = 253 AND MAGIA = 'Romper Mortos-Vivos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Invocando a força e a sabedoria de uma divindade, você recebe +1 de bônus de sorte nas jogadas de ataque e de dano com armas a cada três níveis de conjurador (mínimo +1, máximo +6). O bônus não vale para o dano de magias.'
 WHERE ID = 256 AND MAGIA = 'Favor Divino';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia enche um único alvo de um pavor horrível, deixando-o abalado.'
 WHERE ID = 261 AND MAGIA = 'Ruína';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Uma criatura protegida por Suportar Elementos não sofre mal por estar num ambiente quente ou frio: fica confortável entre -45 °C e 60 °C sem precisar de testes de Fortitude. O equipamento dela também fica protegido.' || char(10) || 'A magia não protege contra dano de fogo ou de frio, nem contra outros perigos do ambiente, como fumaça, falta de ar e assim por diante.'
 WHERE ID = 268 AND MAGIA = 'Suportar Elementos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia faz um humanoide crescer na hora: a altura dobra e o peso é multiplicado por 8, e a categoria de tamanho sobe uma. O alvo recebe +2 de bônus de tamanho na Força, -2 de penalidade de tamanho na Destreza (mínimo 1) e -1 nas jogadas de ataque e na CA pelo tamanho maior.' || char(10) || 'Um humanoide que fica Grande ocupa um espaço de 3 m e tem alcance natural de 3 m. O deslocamento não muda.' || char(10) || 'Se não houver espaço suficiente, a criatura cresce o máximo possível e pode fazer um teste de Força (com a Força aumentada) para romper o que a prende; se falhar, fica contida sem se ferir: a magia não serve para esmagar uma criatura fazendo-a crescer.' || char(10) || 'Todo o equipamento vestido ou carregado cresce junto. Armas corpo a corpo e projéteis afetados causam mais dano; outras propriedades mágicas não mudam. Um item aumentado que sai da posse da criatura (inclusive projéteis e armas de arremesso) volta na hora ao tamanho normal: armas de arremesso causam dano normal, e projéteis causam dano conforme o tamanho da arma que os disparou.' || char(10) || 'Vários efeitos mágicos que aumentam o tamanho não se acumulam.' || char(10) || 'Aumentar Pessoa contraria e dissipa Reduzir Pessoa.' || char(10) || 'Aumentar Pessoa pode se tornar permanente com a magia Permanência.' || char(10) || 'Componente Material: Uma pitada de ferro em pó.'
 WHERE ID = 271 AND MAGIA = 'Aumentar Pessoa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Capins, ervas, arbustos e até árvores se enroscam nas criaturas na área, ou nas que entrarem nela, prendendo-as e deixando-as enredadas. A criatura se solta e se move com metade do deslocamento usando uma ação de rodada completa para um teste de Força (CD 20) ou de Arte da Fuga (CD 20). Quem passa num teste de Reflexos não fica enredado, mas só atravessa a área com metade do deslocamento. A cada rodada, no seu turno, as plantas tentam de novo enredar todas as criaturas que evitaram ou escaparam delas.' || char(10) || 'Observação: os efeitos podem variar um pouco conforme a natureza das plantas.'
 WHERE ID = 273 AND MAGIA = 'Constrição';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Um campo mágico aparece ao seu redor, brilhando com uma explosão caótica de cores. Ele desvia flechas, raios e outros ataques à distância: cada ataque à distância contra você que exija jogada de ataque tem 20% de chance de falha (como camuflagem). Outros ataques que simplesmente funcionam à distância não são afetados.'
 WHERE ID = 275 AND MAGIA = 'Escudo Entrópico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Apagar remove escritas mágicas ou comuns de um pergaminho ou de uma ou duas páginas de papel, pergaminho ou superfície parecida. A magia remove Runas Explosivas, Símbolo de Proteção, Símbolo da Serpente Sépia ou Marca Arcana, mas não Escrita Ilusória nem magias de símbolo. Escrita não mágica é apagada automaticamente se você a tocar e ninguém mais a estiver segurando; senão, a chance é de 90%.' || char(10) || 'Escrita mágica precisa ser tocada, e você precisa passar num teste de nível de conjurador (1d20 + nível de conjurador) contra CD 15 (um 1 ou 2 natural sempre falha). Se falhar ao apagar Runas Explosivas, Símbolo de Proteção ou Símbolo da Serpente Sépia, você ativa a escrita sem querer.'
 WHERE ID = 276 AND MAGIA = 'Apagar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia aumenta o seu deslocamento terrestre base em 9 m (como bônus de melhoria). Não afeta outras formas de deslocamento, como escavar, escalar, voar ou nadar. Como todo efeito que aumenta o deslocamento, afeta a distância de salto (veja a perícia Saltar).'
 WHERE ID = 279 AND MAGIA = 'Recuo Acelerado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Um brilho pálido envolve e contorna os alvos, que emitem luz como velas. As criaturas contornadas não recebem a camuflagem normalmente dada por escuridão (embora uma escuridão mágica de 2º nível ou mais funcione normalmente), Nublar, Deslocamento, Invisibilidade ou efeitos parecidos. A luz é fraca demais para afetar mortos-vivos ou criaturas das trevas vulneráveis à luz. O fogo das fadas pode ser azul, verde ou violeta, à sua escolha, e não causa mal nenhum aos objetos ou criaturas contornados.'
 WHERE ID = 283 AND MAGIA = 'Fogo das Fadas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'As criaturas ou objetos afetados caem devagar. Queda Suave muda na hora a velocidade de queda para apenas 18 m por rodada (como o fim de uma queda de poucos metros), e os alvos não sofrem dano ao pousar enquanto a magia durar. Quando a duração acaba, a queda volta ao ritmo normal.' || char(10) || 'A magia afeta uma ou mais criaturas Médias ou menores (com o equipamento e os objetos carregados até a carga máxima de cada uma) ou objetos, ou o equivalente em criaturas maiores: uma criatura ou objeto Grande conta como dois Médios, um Enorme como dois Grandes e assim por diante.' || char(10) || 'Você conjura a magia com uma palavra instantânea, rápido o bastante para se salvar de uma queda inesperada. Conjurá-la é uma ação livre, como uma magia acelerada, e conta no limite normal de uma magia acelerada por rodada. Pode até conjurá-la fora do seu turno.' || char(10) || 'A magia não tem efeito especial em armas de ataque à distância, a menos que estejam caindo de muito alto. Um objeto em queda afetado causa metade do dano normal pelo peso, sem bônus pela altura.' || char(10) || 'Queda Suave só funciona em objetos em queda livre: não afeta um golpe de espada nem uma criatura em investida ou em voo.'
 WHERE ID = 287 AND MAGIA = 'Queda Suave';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Este truque cria uma explosão de luz. Se você fizer a luz explodir bem na frente de uma criatura, ela fica ofuscada por 1 minuto, a menos que passe num teste de resistência de Fortitude. Criaturas sem visão e criaturas já ofuscadas não são afetadas.'
 WHERE ID = 301 AND MAGIA = 'Clarão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você cria um plano circular de energia, levemente côncavo, que o segue e carrega cargas para você. O disco tem 90 cm de diâmetro e 2,5 cm de profundidade no centro e suporta 50 kg por nível de conjurador (ou 8 litros de líquido). Flutua sempre a cerca de 90 cm do chão, nivelado, movendo-se na horizontal dentro do alcance, acompanhando você no máximo com o seu deslocamento normal por rodada. Se não receber outra ordem, mantém uma distância constante de 1,5 m de você. O disco some quando a duração acaba, quando você sai do alcance ou quando tenta levá-lo a mais de 90 cm da superfície abaixo dele; o que ele carregava cai nessa superfície.' || char(10) || 'Componente Material: Uma gota de mercúrio.'
 WHERE ID = 304 AND MAGIA = 'Disco Flutuante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia cria um som que aumenta, diminui, se aproxima ou fica num lugar fixo. Você escolhe o tipo de som ao conjurar e não pode mudar sua natureza depois.' || char(10) || 'O volume depende do seu nível: até o barulho de quatro humanos normais por nível de conjurador (máximo de vinte humanos). Assim, dá para criar sons de conversa, canto, gritos, passos, marcha ou corrida. O som pode ser praticamente de qualquer tipo dentro desse limite. Uma horda de ratos correndo e guinchando equivale a oito humanos correndo e gritando; um leão rugindo, a dezesseis humanos; um tigre atroz rugindo, a vinte humanos.' || char(10) || 'Som Fantasma pode reforçar a eficácia de uma Imagem Silenciosa.' || char(10) || 'Som Fantasma pode se tornar permanente com a magia Permanência.' || char(10) || 'Componente Material: Um pouco de lã ou uma bolinha de cera.'
 WHERE ID = 320 AND MAGIA = 'Som Fantasma';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Conjurada sobre um punhado de frutinhas recém-colhidas, a magia torna 2d4 delas mágicas. Você (e qualquer outro druida de 3º nível ou mais) sabe na hora quais foram afetadas. Cada fruta transmutada alimenta como uma refeição normal para uma criatura Média e cura 1 ponto de dano ao ser comida, até o máximo de 8 pontos curados assim a cada 24 horas.'
 WHERE ID = 329 AND MAGIA = 'Bom Fruto';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'A magia cobre uma superfície sólida com uma camada de graxa escorregadia. Toda criatura na área quando a magia é conjurada precisa passar num teste de Reflexos ou cai; o teste se repete no seu turno a cada rodada em que a criatura continuar na área. Uma criatura pode andar na área ou atravessá-la com metade do deslocamento com um teste de Equilíbrio (CD 10): se falhar, não se move naquela rodada (e precisa de um teste de Reflexos para não cair); se falhar por 5 ou mais, cai (veja a perícia Equilíbrio).' || char(10) || 'A magia também pode cobrir um item de graxa. Objetos materiais fora de uso são sempre afetados; um objeto empunhado ou usado por uma criatura tem direito a um teste de Reflexos. Se falhar no primeiro teste, a criatura larga o item na hora, e precisa de um teste a cada rodada em que tentar pegá-lo ou usá-lo. Quem veste armadura ou roupa engraxada recebe +10 de bônus de circunstância nos testes de Arte da Fuga e nos testes de agarrar para resistir ou escapar de uma manobra de agarrar ou de uma imobilização.' || char(10) || 'Componente Material: Um pedaço de torresmo ou de manteiga.'
 WHERE ID = 332 AND MAGIA = 'Área Escorregadia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia dá ao alvo um toque de orientação divina: ele recebe +1 de bônus de competência numa única jogada de ataque, teste de resistência ou teste de perícia, e precisa decidir usá-lo antes da jogada.'
 WHERE ID = 334 AND MAGIA = 'Orientação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Animais não conseguem ver, ouvir nem farejar as criaturas protegidas. Nem capacidades sensoriais extraordinárias ou sobrenaturais, como sentido cego, percepção às cegas, faro e sentido sísmico, as detectam ou localizam. Os animais simplesmente agem como se elas não estivessem ali. Se uma criatura protegida tocar um animal ou atacar qualquer criatura, mesmo com uma magia, a magia termina para todos os alvos.'
 WHERE ID = 349 AND MAGIA = 'Esconder-se dos Animais';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Mortos-vivos não conseguem ver, ouvir nem farejar as criaturas protegidas. Nem capacidades sensoriais extraordinárias ou sobrenaturais, como sentido cego, percepção às cegas, faro e sentido sísmico, as detectam ou localizam. Mortos-vivos sem inteligência são afetados automaticamente e agem como se elas não estivessem ali. Um morto-vivo inteligente faz um único teste de Vontade; se falhar, não vê nenhuma das criaturas protegidas, mas, se tiver motivo para crer que há oponentes invisíveis, pode tentar encontrá-los ou golpeá-los. Se uma criatura protegida tentar expulsar ou comandar mortos-vivos, tocar um morto-vivo ou atacar qualquer criatura (mesmo com uma magia), a magia termina para todos os alvos.'
 WHERE ID = 350 AND MAGIA = 'Esconder-se dos Mortos-Vivos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia aflige o alvo com um riso incontrolável: ele cai caído em gargalhadas frenéticas e não pode fazer ações enquanto ri, mas não é considerado indefeso. Quando a magia acaba, age normalmente.' || char(10) || 'Criaturas de Inteligência 2 ou menos não são afetadas. Uma criatura de tipo diferente do conjurador recebe +4 no teste de resistência, porque o humor não se "traduz" bem.' || char(10) || 'Componente Material: Tortinhas minúsculas atiradas no alvo e uma pena agitada no ar.'
 WHERE ID = 351 AND MAGIA = 'Riso Histérico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia mantém fechada uma porta, portão, janela ou veneziana de madeira, metal ou pedra, como se estivesse bem fechada e trancada normalmente. Arrombar ou um Dissipar Magia bem-sucedido anulam a magia.' || char(10) || 'Some 5 à CD normal para forçar a abertura de um portal afetado.'
 WHERE ID = 357 AND MAGIA = 'Trancar Portal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Seus gestos e seu canto monótono fascinam as criaturas próximas, que param e ficam olhando para você. Você pode aproveitar essa atenção para tornar suas sugestões e pedidos mais convincentes. Role 2d4 para saber quantos Dados de Vida de criaturas são afetados; as de menos DV são afetadas primeiro. Só são afetadas as criaturas que podem ver ou ouvir você, mas não precisam entendê-lo para ficar fascinadas.' || char(10) || 'Em combate, cada alvo recebe +2 no teste de resistência. Se a magia afetar uma única criatura fora de combate, o teste sofre -2.' || char(10) || 'Enquanto fascinado, o alvo reage como se a atitude dele fosse dois passos mais amistosa, o que permite fazer um único pedido à criatura afetada (se você puder se comunicar com ela). O pedido precisa ser breve e razoável. Mesmo depois que a magia acaba, a criatura mantém a nova atitude, mas só em relação àquele pedido.' || char(10) || 'Quem falha no teste de resistência não se lembra de ter sido enfeitiçado.'
 WHERE ID = 364 AND MAGIA = 'Hipnotismo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'A magia revela todas as propriedades mágicas de um único item mágico, inclusive como ativá-las (se for o caso) e quantas cargas restam (se houver).' || char(10) || 'Identificação não funciona em artefatos.' || char(10) || 'Componente Material: Uma pérola de pelo menos 100 PO, esmagada e misturada em vinho com uma pena de coruja; a infusão precisa ser bebida antes da conjuração (somente conjuradores arcanos).'
 WHERE ID = 366 AND MAGIA = 'Identificação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Ao tocar uma criatura com a mão, você canaliza energia negativa que causa 1d8 pontos de dano +1 ponto por nível de conjurador (máximo +5).' || char(10) || 'Como os mortos-vivos são movidos por energia negativa, a magia cura neles a mesma quantidade de dano em vez de feri-los.'
 WHERE ID = 377 AND MAGIA = 'Infligir Ferimentos Leves';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Infligir Ferimentos Leves, mas causa 1 ponto de dano, e um teste de Vontade anula o dano em vez de reduzi-lo à metade.'
 WHERE ID = 379 AND MAGIA = 'Infligir Ferimentos Mínimos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'O alvo recebe +10 de bônus de melhoria nos testes de Saltar; o bônus passa a +20 no nível de conjurador 5 e a +30 (o máximo) no nível de conjurador 9.' || char(10) || 'Componente Material: A pata traseira de um gafanhoto, que você quebra ao conjurar a magia.'
 WHERE ID = 396 AND MAGIA = 'Salto';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você sabe na hora em que direção fica o norte a partir de onde está. A magia funciona em qualquer ambiente onde exista um norte, mas pode não funcionar em outros planos. A informação é correta no momento da conjuração, mas você pode se perder de novo logo depois se não achar um ponto de referência externo para manter a direção.'
 WHERE ID = 399 AND MAGIA = 'Conhecer Direção';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia faz um objeto brilhar como uma tocha, emitindo luz plena num raio de 6 m (e penumbra por mais 6 m) a partir do ponto tocado. O efeito é imóvel, mas pode ser conjurado num objeto móvel. A luz levada a uma área de escuridão mágica não funciona.' || char(10) || 'Uma magia de luz (com o descritor luz) contraria e dissipa uma magia de escuridão (com o descritor trevas) de nível igual ou menor.' || char(10) || 'Componente Material: Um vaga-lume ou um pedaço de musgo fosforescente (somente conjuradores arcanos).'
 WHERE ID = 402 AND MAGIA = 'Luz';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia aumenta o seu deslocamento terrestre base em 3 m (como bônus de melhoria). Não afeta outras formas de deslocamento, como escavar, escalar, voar ou nadar.' || char(10) || 'Componente Material: Uma pitada de terra.'
 WHERE ID = 408 AND MAGIA = 'Passos Largos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Toda criatura na área que falhar num teste de Vontade fica sonolenta e desatenta: sofre -5 nos testes de Ouvir e Observar e -2 nos testes de Vontade contra efeitos de sono enquanto a Canção de Ninar durar. A magia dura enquanto o conjurador se concentrar e até 1 rodada por nível de conjurador depois disso.'
 WHERE ID = 409 AND MAGIA = 'Canção de Ninar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você aponta o dedo para um objeto e pode erguê-lo e movê-lo à vontade, à distância. Com uma ação de movimento, pode deslocar o objeto até 4,5 m em qualquer direção, mas a magia termina se a distância entre você e o objeto passar do alcance da magia.'
 WHERE ID = 411 AND MAGIA = 'Mãos Mágicas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você altera a aura de um item para que, diante de magias de detecção (e magias parecidas), ele pareça não mágico, um item mágico do tipo que você indicar ou o alvo de uma magia que você indicar.' || char(10) || 'Se o objeto for examinado com Identificação ou algo semelhante, quem examina percebe que a aura é falsa e descobre as propriedades reais se passar num teste de Vontade; senão, acredita na aura, e nenhum teste revela a magia verdadeira.' || char(10) || 'Se a aura do próprio item for excepcionalmente poderosa (num artefato, por exemplo), a magia não funciona.' || char(10) || 'Observação: uma arma, escudo ou armadura mágica precisa ser obra-prima, então uma espada comum com aura mágica parece suspeita.' || char(10) || 'Foco: Um pequeno quadrado de seda, que precisa ser passado sobre o objeto que recebe a aura.'
 WHERE ID = 418 AND MAGIA = 'Aura Mágica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Presa Mágica dá a uma arma natural do alvo +1 de bônus de melhoria nas jogadas de ataque e de dano. Afeta pancada, punho, mordida ou outra arma natural (não transforma em letal o dano não letal de um ataque desarmado).' || char(10) || 'Presa Mágica pode se tornar permanente com a magia Permanência.'
 WHERE ID = 423 AND MAGIA = 'Presa Mágica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia dá ao objeto ou criatura escolhido uma boca encantada, que aparece de repente e fala uma mensagem na próxima vez que um evento definido acontecer. A mensagem tem no máximo vinte e cinco palavras, em qualquer idioma que você conheça, e pode ser dita ao longo de até 10 minutos. A boca não pode pronunciar componentes verbais, usar palavras de comando nem ativar efeitos mágicos, mas se move conforme as palavras: numa estátua, a boca da estátua se mexe e parece falar. Pode ser posta numa árvore, pedra ou em qualquer outro objeto ou criatura.' || char(10) || 'A magia funciona quando se cumprem as condições que você definiu, tão gerais ou detalhadas quanto quiser, mas só com gatilhos visuais e sonoros. Os gatilhos reagem às aparências, então disfarces e ilusões os enganam. Escuridão normal não impede um gatilho visual, mas escuridão mágica ou invisibilidade sim; movimento silencioso ou silêncio mágico impedem gatilhos sonoros. Gatilhos sonoros podem responder a tipos gerais de barulho ou a um som ou palavra específica. Ações servem de gatilho se forem visíveis ou audíveis. A boca não distingue tendência, nível, Dados de Vida ou classe, exceto pelas roupas.' || char(10) || 'O alcance do gatilho é de 4,5 m por nível de conjurador (um conjurador de 6º nível alcança 27 m), e, de todo modo, a boca só responde ao que estiver na linha de visão ou ao alcance da audição.' || char(10) || 'Boca Encantada pode se tornar permanente com a magia Permanência.' || char(10) || 'Componente Material: Um pedacinho de favo de mel e pó de jade no valor de 10 PO.'
 WHERE ID = 427 AND MAGIA = 'Boca Encantada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você transmuta até três seixos, do tamanho máximo de balas de funda, para que atinjam com grande força quando arremessados ou disparados. Arremessados, têm incremento de distância de 6 m; disparados com funda, contam como balas de funda (incremento de 15 m). Recebem +1 de bônus de melhoria nas jogadas de ataque e de dano. Quem usa as pedras faz um ataque à distância normal; cada pedra que acerta causa 1d6+1 pontos de dano (contando o bônus de melhoria), ou 2d6+2 contra mortos-vivos.'
 WHERE ID = 428 AND MAGIA = 'Pedra Encantada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Arma Mágica dá a uma arma +1 de bônus de melhoria nas jogadas de ataque e de dano (o bônus de melhoria não se acumula com o +1 de ataque de uma arma obra-prima).' || char(10) || 'Não pode ser conjurada em armas naturais, como um ataque desarmado (para isso, veja Presa Mágica). O ataque desarmado do monge conta como arma e pode ser aprimorado por esta magia.'
 WHERE ID = 430 AND MAGIA = 'Arma Mágica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Consertar repara pequenas quebras ou rasgos em objetos (mas não empenamentos, como os causados por Entortar Madeira). Solda objetos de metal quebrados, como um anel, um elo de corrente, um medalhão ou uma adaga fina, desde que haja só uma quebra.' || char(10) || 'Objetos de cerâmica ou de madeira com várias quebras podem ser unidos de modo invisível e ficar fortes como novos. Um furo num saco de couro ou num odre é fechado por completo. A magia pode consertar um item mágico, mas não restaura as habilidades mágicas dele. Não conserta bastões, cajados ou varinhas mágicos quebrados, nem afeta criaturas (inclusive constructos).'
 WHERE ID = 438 AND MAGIA = 'Consertar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você pode sussurrar mensagens e receber respostas sussurradas com pouca chance de ser ouvido por outros. Aponte o dedo para cada criatura que deve receber a mensagem; ao sussurrar, todas as criaturas escolhidas ao alcance a ouvem. Silêncio mágico, 30 cm de pedra, 2,5 cm de metal comum (ou uma folha fina de chumbo) ou 90 cm de madeira ou terra bloqueiam a magia. A mensagem não precisa seguir em linha reta: contorna uma barreira se houver um caminho aberto entre você e o alvo, todo dentro do alcance. As criaturas que recebem a mensagem podem sussurrar uma resposta que você ouve. A magia transmite som, não significado: não vence barreiras de idioma.' || char(10) || 'Observação: para falar uma mensagem você precisa articular as palavras e sussurrar, o que pode permitir a leitura labial.' || char(10) || 'Foco: Um pedaço curto de fio de cobre.'
 WHERE ID = 439 AND MAGIA = 'Mensagem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você convoca um cavalo leve ou um pônei (à sua escolha) para lhe servir de montaria. O animal serve de boa vontade e bem, e vem com freio, rédeas e sela de montaria.' || char(10) || 'Componente Material: Um pouco de crina de cavalo.'
 WHERE ID = 454 AND MAGIA = 'Montaria';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia esconde um objeto de efeitos de adivinhação que localizam (vidência), como a magia Vidência ou uma Bola de Cristal. Essa tentativa falha automaticamente (se a adivinhação tiver o objeto como alvo) ou não percebe o objeto (se tiver como alvo um lugar, objeto ou pessoa próximos).' || char(10) || 'Componente Material: Um pedaço de pele de camaleão (somente conjuradores arcanos).'
 WHERE ID = 459 AND MAGIA = 'Ocultar Objeto';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Um vapor enevoado surge ao seu redor e fica parado depois de criado. Ele bloqueia toda a visão, inclusive a visão no escuro, além de 1,5 m. Uma criatura a 1,5 m tem camuflagem (20% de chance de falha nos ataques); as mais distantes têm camuflagem total (50% de chance de falha, e o atacante não pode usar a visão para localizar o alvo).' || char(10) || 'Um vento moderado (18 km/h ou mais), como o de Lufada de Vento, dispersa a névoa em 4 rodadas; um vento forte (35 km/h ou mais), em 1 rodada. Bola de Fogo, Coluna de Chamas ou magias parecidas queimam a névoa na área da explosão ou do fogo; Muralha de Fogo queima a névoa na área onde causa dano.' || char(10) || 'A magia não funciona debaixo d''água.'
 WHERE ID = 460 AND MAGIA = 'Névoa Obscurecente';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você pode abrir ou fechar (à sua escolha) uma porta, baú, caixa, janela, saco, bolsa, garrafa, barril ou outro recipiente. Se algo resistir (como uma tranca numa porta ou um cadeado num baú), a magia falha. Além disso, só abre e fecha coisas de até 15 kg, de modo que portas, baús e objetos feitos para criaturas enormes podem estar fora do alcance dela.' || char(10) || 'Foco: Uma chave de latão.'
 WHERE ID = 461 AND MAGIA = 'Abrir/Fechar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'O alvo ou os alvos atravessam qualquer tipo de terreno sem deixar pegadas nem cheiro. É impossível rastreá-los por meios não mágicos.'
 WHERE ID = 467 AND MAGIA = 'Passos sem Pegadas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Prestidigitações são truques menores que conjuradores novatos usam para treinar. Depois de conjurada, a magia permite criar efeitos mágicos simples por 1 hora. Os efeitos são pequenos e muito limitados: erguer devagar 0,5 kg de material; colorir, limpar ou sujar itens num cubo de 30 cm por rodada; esfriar, aquecer ou dar sabor a 0,5 kg de material não vivo. Não causa dano nem afeta a concentração de conjuradores. Pode criar objetos pequenos, mas de aparência tosca e artificial, extremamente frágeis, que não servem como ferramentas, armas ou componentes de magia. Não imita o efeito de nenhuma outra magia. Qualquer mudança real num objeto (além de movê-lo, limpá-lo ou sujá-lo) só dura 1 hora.'
 WHERE ID = 491 AND MAGIA = 'Prestidigitação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Chamas brilhantes como uma tocha aparecem na sua mão aberta, sem ferir você nem o seu equipamento.' || char(10) || 'Além de iluminar, as chamas podem ser arremessadas ou usadas para tocar inimigos. Com um ataque de toque corpo a corpo, causam dano de fogo igual a 1d6 +1 ponto por nível de conjurador (máximo +5). Ou você pode arremessá-las a até 36 m como arma de arremesso, com um ataque de toque à distância (sem penalidade de distância), causando o mesmo dano. Assim que você as arremessa, novas chamas aparecem na sua mão. Cada ataque reduz em 1 minuto a duração restante; se um ataque reduzir a duração a 0 minutos ou menos, a magia termina depois de resolvido o ataque.' || char(10) || 'A magia não funciona debaixo d''água.'
 WHERE ID = 495 AND MAGIA = 'Produzir Chamas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Proteção contra o Mal, mas os bônus de deflexão e de resistência valem contra ataques de criaturas caóticas, e criaturas caóticas convocadas não podem tocar o alvo.'
 WHERE ID = 499 AND MAGIA = 'Proteção contra o Caos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia protege uma criatura de ataques de criaturas malignas, de controle mental e de criaturas convocadas. Ela cria uma barreira mágica ao redor do alvo, a 30 cm dele, que se move com ele e tem três efeitos principais.' || char(10) || 'Primeiro, o alvo recebe +2 de bônus de deflexão na CA e +2 de bônus de resistência nos testes de resistência contra ataques feitos ou efeitos criados por criaturas malignas.' || char(10) || 'Segundo, a barreira bloqueia qualquer tentativa de possuir a criatura protegida (como um ataque de Recipiente Arcano) ou de controlar sua mente (inclusive encantamentos de enfeitiçar e de compulsão que dão ao conjurador controle contínuo do alvo, como Dominar Pessoa). A proteção não impede que esses efeitos tenham a criatura como alvo, mas os suprime enquanto durar; se terminar antes do efeito de controle, quem controla passa a poder comandar a criatura. Do mesmo modo, a barreira impede a entrada de uma força vital possessora, mas não expulsa uma que já estivesse ali antes da magia. Este segundo efeito funciona seja qual for a tendência.' || char(10) || 'Terceiro, a magia impede o contato físico de criaturas convocadas: os ataques com armas naturais delas falham, e elas recuam, se precisarem tocar a criatura protegida. Criaturas boas convocadas são imunes a este efeito. A proteção contra o contato termina se a criatura protegida atacar a criatura bloqueada ou tentar forçar a barreira contra ela. Resistência à magia pode permitir vencer esta proteção e tocar a criatura protegida.' || char(10) || 'Componente Material: Um pouco de prata em pó, com que você traça no chão um círculo de 90 cm de diâmetro ao redor da criatura a proteger (somente conjuradores arcanos).'
 WHERE ID = 501 AND MAGIA = 'Proteção contra o Mal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Proteção contra o Mal, mas os bônus de deflexão e de resistência valem contra ataques de criaturas boas, e criaturas boas convocadas não podem tocar o alvo.'
 WHERE ID = 502 AND MAGIA = 'Proteção contra o Bem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Proteção contra o Mal, mas os bônus de deflexão e de resistência valem contra ataques de criaturas leais, e criaturas leais convocadas não podem tocar o alvo.'
 WHERE ID = 503 AND MAGIA = 'Proteção contra a Ordem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia torna puros e próprios para comer e beber alimentos e água estragados, podres, venenosos ou contaminados de outro modo. Não impede que estraguem de novo naturalmente depois. Água profana e comidas e bebidas especiais do tipo são estragadas pela magia, que não tem efeito em criaturas de tipo nenhum nem em poções mágicas.' || char(10) || 'Observação: a água pesa cerca de 1 kg por litro.'
 WHERE ID = 507 AND MAGIA = 'Purificar Alimentos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Um raio cintilante sai da sua mão. Você precisa acertar um ataque de toque à distância. O alvo sofre uma penalidade na Força igual a 1d6 +1 a cada dois níveis de conjurador (máximo 1d6+5). A Força do alvo não pode cair abaixo de 1.'
 WHERE ID = 512 AND MAGIA = 'Raio do Enfraquecimento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Um raio de ar congelante e gelo sai do seu dedo. Você precisa acertar um ataque de toque à distância para causar dano ao alvo. O raio causa 1d3 pontos de dano de frio.'
 WHERE ID = 514 AND MAGIA = 'Raio de Gelo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Com Ler Magias, você decifra inscrições mágicas em objetos (livros, pergaminhos, armas e afins) que de outro modo seriam ininteligíveis. Decifrá-las normalmente não ativa a magia contida na escrita, embora possa ativá-la no caso de um pergaminho amaldiçoado. Depois de ler uma inscrição mágica com a magia, você passa a ler aquela escrita sem precisar de Ler Magias. Lê à razão de uma página (250 palavras) por minuto. A magia permite identificar um Símbolo de Proteção com um teste de Identificar Magia (CD 13), um Símbolo de Proteção Maior (CD 16) ou qualquer magia de símbolo (CD 10 + nível da magia).' || char(10) || 'Ler Magias pode se tornar permanente com a magia Permanência.' || char(10) || 'Foco: Um cristal transparente ou um prisma mineral.'
 WHERE ID = 515 AND MAGIA = 'Ler Magias';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia faz um humanoide diminuir na hora: altura, comprimento e largura caem pela metade e o peso é dividido por 8, e a categoria de tamanho desce uma. O alvo recebe +2 de bônus de tamanho na Destreza, -2 de penalidade de tamanho na Força (mínimo 1) e +1 nas jogadas de ataque e na CA pelo tamanho menor.' || char(10) || 'Um humanoide Pequeno que fica Miúdo ocupa um espaço de 75 cm e tem alcance natural 0 (precisa entrar no quadrado do oponente para atacar). Um humanoide Grande que fica Médio ocupa 1,5 m e tem alcance natural de 1,5 m. O deslocamento não muda.' || char(10) || 'Todo o equipamento vestido ou carregado diminui junto. Armas corpo a corpo e projéteis causam menos dano; outras propriedades mágicas não mudam. Um item reduzido que sai da posse da criatura (inclusive projéteis e armas de arremesso) volta na hora ao tamanho normal: armas de arremesso causam dano normal, e projéteis causam dano conforme o tamanho da arma que os disparou.' || char(10) || 'Vários efeitos mágicos que reduzem o tamanho não se acumulam.' || char(10) || 'Reduzir Pessoa contraria e dissipa Aumentar Pessoa.' || char(10) || 'Reduzir Pessoa pode se tornar permanente com a magia Permanência.' || char(10) || 'Componente Material: Uma pitada de ferro em pó.'
 WHERE ID = 517 AND MAGIA = 'Reduzir Pessoa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você enche o alvo de coragem, concedendo +4 de bônus de moral contra efeitos de medo por 10 minutos. Se o alvo estiver sob um efeito de medo ao receber a magia, esse efeito fica suprimido enquanto ela durar.' || char(10) || 'Remover Medo contraria e dissipa Causar Medo.'
 WHERE ID = 525 AND MAGIA = 'Remover Medo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você envolve o alvo em energia mágica que o protege, concedendo +1 de bônus de resistência nos testes de resistência.' || char(10) || 'Resistência pode se tornar permanente com a magia Permanência.' || char(10) || 'Componente Material: Uma capa em miniatura (somente conjuradores arcanos).'
 WHERE ID = 532 AND MAGIA = 'Resistência';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta abjuração dá a uma criatura proteção limitada contra o dano de um dos cinco tipos de energia, à sua escolha: ácido, eletricidade, fogo, frio ou sônico. O alvo recebe resistência 10 contra a energia escolhida: cada vez que sofre esse tipo de dano (de fonte natural ou mágica), o dano é reduzido em 10 pontos antes de ser aplicado aos pontos de vida. A resistência passa a 20 no 7º nível e a 30 (o máximo) no 11º. A magia protege também o equipamento do alvo.' || char(10) || 'Resistência a Elementos só absorve dano; o alvo ainda pode sofrer efeitos colaterais.' || char(10) || 'Observação: Resistência a Elementos se sobrepõe a (e não se acumula com) Proteção contra Elementos. Se um personagem estiver protegido pelas duas, Proteção contra Elementos absorve o dano até se esgotar.'
 WHERE ID = 533 AND MAGIA = 'Resistência a Elementos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Restauração Menor dissipa os efeitos mágicos que reduzem um dos valores de habilidade do alvo ou cura 1d4 pontos de dano temporário em um dos valores de habilidade. Também elimina a fadiga e melhora o estado de exausto para fatigado. Não restaura dreno permanente de habilidade.'
 WHERE ID = 536 AND MAGIA = 'Restauração Menor';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Todo oponente que tentar golpear ou atacar diretamente a criatura protegida, mesmo com uma magia com alvo, precisa fazer um teste de Vontade. Se passar, ataca normalmente e não é afetado por aquela conjuração da magia. Se falhar, não consegue concluir o ataque, perde essa parte da ação e não pode atacar diretamente a criatura protegida enquanto a magia durar. Quem não tenta atacar o alvo não é afetado. A magia não impede que a criatura protegida seja atacada ou afetada por magias de área ou de efeito. O alvo não pode atacar sem encerrar a magia, mas pode usar magias que não sejam ataques ou agir de outras formas.'
 WHERE ID = 542 AND MAGIA = 'Santuário';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Escudo Arcano cria um disco de energia invisível e móvel, do tamanho de um escudo de corpo, que flutua à sua frente. Ele anula os ataques de Mísseis Mágicos dirigidos a você e concede +4 de bônus de escudo na CA, que vale também contra ataques de toque incorpóreos, por ser um efeito de energia. Não tem penalidade de armadura nem chance de falha de magia arcana. Ao contrário de um escudo de corpo normal, não serve como cobertura.'
 WHERE ID = 568 AND MAGIA = 'Escudo Arcano';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia cria ao redor da criatura tocada um campo mágico cintilante que desvia ataques, concedendo +2 de bônus de deflexão na CA, mais +1 a cada seis níveis seus (máximo +5 no 18º nível).' || char(10) || 'Componente Material: Um pequeno pergaminho com um trecho de texto sagrado.'
 WHERE ID = 569 AND MAGIA = 'Escudo da Fé';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Sua clava ou bordão não mágico vira uma arma com +1 de bônus de melhoria nas jogadas de ataque e de dano (o bordão recebe o bônus nas duas pontas). Causa dano como se fosse duas categorias de tamanho maior (uma clava ou bordão Pequeno causa 1d8, um Médio 2d6 e um Grande 3d6), +1 pelo bônus de melhoria. Os efeitos só valem quando você empunha a arma; nas mãos de outro, ela age como se não estivesse afetada.'
 WHERE ID = 572 AND MAGIA = 'Shillelagh';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Seu ataque de toque corpo a corpo bem-sucedido causa 1d6 pontos de dano de eletricidade por nível de conjurador (máximo 5d6). Você recebe +3 nas jogadas de ataque se o oponente vestir armadura de metal (ou for feito de metal, carregar muito metal e afins).'
 WHERE ID = 573 AND MAGIA = 'Toque Chocante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia cria a ilusão visual de um objeto, criatura ou força, como você a imaginar. A ilusão não tem som, cheiro, textura nem temperatura. Você pode mover a imagem dentro dos limites do tamanho do efeito.' || char(10) || 'Foco: Um pouco de lã de ovelha.'
 WHERE ID = 578 AND MAGIA = 'Imagem Silenciosa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você entende os animais e se comunica com eles. Pode fazer perguntas e receber respostas, mas a magia não os torna mais amistosos ou cooperativos que o normal. Animais desconfiados e astutos tendem a ser lacônicos e evasivos; os mais tolos fazem comentários sem sentido. Um animal amistoso pode lhe fazer algum favor ou serviço.'
 WHERE ID = 591 AND MAGIA = 'Falar com Animais';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia convoca um instrumento musical de mão à sua escolha, que aparece nas suas mãos ou aos seus pés (à sua escolha). É um instrumento comum do seu tipo. Só aparece um instrumento por conjuração, e ele só toca para você. Não é possível convocar um instrumento grande demais para ser segurado com as duas mãos.'
 WHERE ID = 615 AND MAGIA = 'Convocar Instrumento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia invoca uma criatura extraplanar (geralmente um extra-planar, elemental ou besta mágica nativa de outro plano). Ela aparece onde você indicar e age na hora, no seu turno, atacando seus oponentes da melhor forma possível. Se puder se comunicar com ela, você pode mandá-la não atacar, atacar inimigos específicos ou fazer outras ações.' || char(10) || 'A magia traz uma das criaturas da lista de 1º nível da tabela de Invocar Criaturas. Você escolhe o tipo de criatura e pode mudar a escolha a cada conjuração.' || char(10) || 'Uma criatura invocada não pode invocar nem conjurar outra criatura, nem usar habilidades de teletransporte ou de viagem planar. Não é possível invocar criaturas num ambiente que não as suporte.' || char(10) || 'Ao invocar uma criatura do ar, caótica, da terra, maligna, do fogo, boa, leal ou da água, a magia passa a ser desse tipo.' || char(10) || 'Foco: Uma bolsinha e uma vela pequena (não necessariamente acesa) (somente conjuradores arcanos).'
 WHERE ID = 616 AND MAGIA = 'Invocar Criaturas I';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia convoca uma criatura natural. Ela aparece onde você indicar e age na hora, no seu turno, atacando seus oponentes da melhor forma possível. Se puder se comunicar com ela, você pode mandá-la não atacar, atacar inimigos específicos ou fazer outras ações.' || char(10) || 'Uma criatura convocada não pode convocar nem conjurar outra criatura, nem usar habilidades de teletransporte ou de viagem planar. Não é possível convocar criaturas num ambiente que não as suporte.' || char(10) || 'A magia traz uma das criaturas da lista de 1º nível da tabela de Convocar Aliado da Natureza. Você escolhe o tipo de criatura e pode mudar a escolha a cada conjuração. Todas as criaturas da tabela são neutras, salvo indicação.'
 WHERE ID = 625 AND MAGIA = 'Convocar Aliado da Natureza I';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você canaliza energia negativa pelo toque e fatiga o alvo. Precisa acertar um ataque de toque.' || char(10) || 'O alvo fica fatigado na hora, pela duração da magia.' || char(10) || 'A magia não afeta uma criatura já fatigada. Ao contrário da fadiga normal, o efeito termina assim que a duração da magia acaba.' || char(10) || 'Componente Material: Uma gota de suor.'
 WHERE ID = 658 AND MAGIA = 'Toque da Fadiga';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você recebe uma intuição temporária do futuro imediato no seu próximo ataque: a próxima jogada de ataque (se feita antes do fim da próxima rodada) recebe +20 de bônus de intuição. Além disso, você não sofre a chance de falha contra alvos com camuflagem.' || char(10) || 'Foco: Uma pequena réplica de madeira de um alvo de arco e flecha.'
 WHERE ID = 670 AND MAGIA = 'Golpe Certeiro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Tendência Indetectável esconde a tendência de um objeto ou criatura de todas as formas de adivinhação.'
 WHERE ID = 671 AND MAGIA = 'Tendência Indetectável';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Um servo invisível é uma força invisível, sem mente e sem forma, que faz tarefas simples sob suas ordens. Pode correr e buscar coisas, abrir portas emperradas que não estejam presas, segurar cadeiras, limpar e remendar. Faz uma atividade por vez, mas a repete quantas vezes você mandar, enquanto você estiver no alcance. Só abre portas, gavetas, tampas e afins normais. Tem Força efetiva 2 (ergue 10 kg ou arrasta 50 kg). Pode disparar armadilhas, mas só exerce 10 kg de força, o que não basta para certas placas de pressão e outros mecanismos. Não faz tarefas que exijam teste de perícia com CD acima de 10 ou com perícias que não podem ser usadas sem treino. Tem deslocamento de 4,5 m.' || char(10) || 'O servo não pode atacar de forma nenhuma e nunca faz jogadas de ataque. Não pode ser morto, mas se dissipa se sofrer 6 pontos de dano de ataques de área (não faz testes de resistência). Se você tentar mandá-lo além do alcance (medido da sua posição atual), ele deixa de existir.' || char(10) || 'Componente Material: Um pedaço de barbante e um pedaço de madeira.'
 WHERE ID = 675 AND MAGIA = 'Servo Invisível';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você faz sua voz (ou qualquer som que consiga fazer com a voz) parecer vir de outro lugar, em qualquer idioma que conheça. Quem ouve o som e passa no teste de resistência o reconhece como ilusório (mas continua ouvindo).' || char(10) || 'Foco: Um pergaminho enrolado em forma de cone pequeno.'
 WHERE ID = 678 AND MAGIA = 'Ventriloquismo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'O alvo recebe 1 ponto de vida temporário.'
 WHERE ID = 679 AND MAGIA = 'Virtude';
INSERT INTO textos_guarda VALUES (changes());

DROP TABLE textos_guarda;
